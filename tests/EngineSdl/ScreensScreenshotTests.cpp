/*
 * Steps the headless game through its menus, a level and the popups, and judges the pictures it
 * draws. A test reaches a screen by clicks, service calls or a directly raised event; Capture then
 * writes a PNG and loads it back, and ExpectReadable finds each caption among the live texts and
 * counts its glyph pixels. Layout checks need no picture: they compare the screen boxes of UI
 * rects and world sprites. No frame may be stepped between Capture and ExpectReadable, since the
 * text boxes come from the scene and the pixels from the picture.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Core/ActionStage/FightView.h"
#include "Core/GameLoop/LevelEndResult.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/SafeAreaHelper.h"
#include "Meta/UnitsMeta.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/ILocalWallet.h"
#include "Progress/IUnitsProgress.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "Ui/InGame/GameOver/GameOverManager.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "Ui/SettingsPopup/SettingsPopup.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Screen.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Sdl/SdlScreenshot.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"
#include "engine/Ui/Text.h"
#include "scenes/UiSettingsTemplates.h"

namespace
{
// A screen-space box in reference pixels (y up).
struct Box
{
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;

    // A default box counts as empty, and so does one with its bounds the wrong way round.
    [[nodiscard]] bool Empty() const { return MaxX <= MinX || MaxY <= MinY; }
    [[nodiscard]] bool Overlaps(const Box& other) const
    {
        // The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 100
        // beside 100 to 200 is still apart.
        return !Empty() && !other.Empty() && MinX < other.MaxX && other.MinX < MaxX && MinY < other.MaxY &&
               other.MinY < MaxY;
    }
    // Grows this box to the union of both. Empty boxes are left out on either side, otherwise the
    // default zeros would stretch the union to the screen's origin.
    void Add(const Box& other)
    {
        if (other.Empty())
        {
            return;
        }
        *this = Empty() ? other
                        : Box{std::min(MinX, other.MinX), std::min(MinY, other.MinY), std::max(MaxX, other.MaxX),
                              std::max(MaxY, other.MaxY)};
    }
};

// Every screen of the game drawn offscreen from the real game booted headless: the known captions must stand out
// from what they are drawn on, and the level's shop, board and offer row must not cover one another. With
// COGFORT_SHOTS_DIR set the pictures are also written there (the README's screenshots come from it).
class ScreensScreenshotTests : public Testing::BootedGameFixture
{
protected:
    void TearDown() override
    {
        // The fixture owns the pictures that Capture returns, so a test must not free them.
        for (SDL_Surface* picture : _pictures)
        {
            SDL_FreeSurface(picture);
        }
        // A test that captured nothing has no file here; remove then returns false and does not
        // throw.
        std::filesystem::remove(_path);
        // The size is static state that outlives the test, so a shape set by an aspect test would
        // otherwise carry over to the next one.
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        BootedGameFixture::TearDown();
    }

    // Draws two frames and keeps the picture (half the screen's size), also under COGFORT_SHOTS_DIR.
    SDL_Surface* Capture(const std::string& name)
    {
        // On a 1080x1920 screen the picture is 540x960. GlyphPixels works the scale out again from
        // the two sizes, so this divisor can change without touching it.
        const int width = Engine::Screen::Width() / 2;
        const int height = Engine::Screen::Height() / 2;
        EXPECT_TRUE(Engine::SdlScreenshot::Capture(*Runtime, _path, 2, width, height));
        SDL_Surface* loaded = IMG_Load(_path.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        // The null goes on to ExpectReadable, which stops at its first assertion.
        if (loaded == nullptr)
        {
            return nullptr;
        }
        // An unset and an empty variable both mean no export. The folder must exist already, as
        // copy_file does not create it.
        if (const char* folder = std::getenv("COGFORT_SHOTS_DIR"); folder != nullptr && *folder != '\0')
        {
            std::filesystem::copy_file(_path, std::filesystem::path(folder) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness,
        // which is what Luminance indexes.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        _pictures.push_back(picture);
        return picture;
    }

    // Gives the upright box around the rect's four corners, so a turned rect yields a box larger
    // than itself.
    [[nodiscard]] static Box ScreenBox(const Engine::RectTransform& rect)
    {
        Engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<Engine::Canvas>();
        Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        // The bounds start inverted and far out, so the first corner replaces all four of them.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& corner : rect.WorldCorners())
        {
            const Engine::Vector2 point = Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
            box = {std::min(box.MinX, point.x), std::min(box.MinY, point.y), std::max(box.MaxX, point.x),
                   std::max(box.MaxY, point.y)};
        }
        return box;
    }

    // The screen box of every sprite under the named world object, seen through the camera.
    [[nodiscard]] static Box WorldBox(const std::string& objectName, const Engine::Camera& camera)
    {
        // Stays empty when no active sprite is found under the name. Callers must check for that,
        // because an empty box overlaps nothing.
        Box all;
        for (auto* renderer : Engine::Runtime::Instance().FindObjectsOfType<Engine::SpriteRenderer>())
        {
            bool under = false;
            // The walk starts at the sprite's own object and climbs to the root, so the named
            // object may be the sprite itself or an ancestor at any depth.
            for (const Engine::Transform* at = &renderer->GetTransform(); at != nullptr; at = at->Parent())
            {
                under = under || at->GetGameObject().Name() == objectName;
            }
            if (!under || !renderer->GetGameObject().ActiveInHierarchy())
            {
                continue;
            }
            const Engine::Bounds bounds = renderer->GetBounds();
            const Engine::Vector3 a = camera.WorldToScreenPoint(bounds.Min());
            const Engine::Vector3 b = camera.WorldToScreenPoint(bounds.Max());
            // The two projected corners are sorted again, so the box does not depend on which of
            // them lands lower or further left.
            all.Add({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
        return all;
    }

    // The board's camera: the one whose viewport starts above the screen's bottom edge.
    [[nodiscard]] static const Engine::Camera* BoardCamera()
    {
        for (auto* camera : Engine::Runtime::Instance().FindObjectsOfType<Engine::Camera>())
        {
            // A full-screen viewport, with y 0 and height 1, fails both tests. The first camera
            // that passes is taken, so a second inset camera would make the result depend on the
            // search order.
            if (camera->ViewportRect().y > 0.01f && camera->ViewportRect().height < 0.9f)
            {
                return camera;
            }
        }
        return nullptr;
    }

    // The weights add up to 1, so the shade runs from 0 to 255. Here y counts rows from the top
    // and nothing is range checked: callers clamp the coordinates to the picture first.
    static float Luminance(const SDL_Surface* picture, int x, int y)
    {
        const auto* bytes = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        return 0.3f * bytes[0] + 0.59f * bytes[1] + 0.11f * bytes[2];
    }

    // Within the caption's box, the pixels that stand clearly apart from the box's most common shade: the glyphs.
    [[nodiscard]] static int GlyphPixels(const SDL_Surface* picture, const Box& box)
    {
        // Maps screen units to picture pixels: 540 over 1080 gives 0.5.
        const float scaleX = static_cast<float>(picture->w) / static_cast<float>(Engine::Screen::Width());
        const float scaleY = static_cast<float>(picture->h) / static_cast<float>(Engine::Screen::Height());
        // Only the part on the picture counts: a caption off screen is not readable.
        const int x0 = std::max(0, static_cast<int>(box.MinX * scaleX));
        const int x1 = std::min(picture->w, static_cast<int>(box.MaxX * scaleX));
        // Screen y points up and picture rows run down, so the box's top edge gives the first row.
        // With a height of 1920 and a scale of 0.5, a box from 1800 to 1860 covers rows 30 to 59.
        const int y0 =
            std::max(0, static_cast<int>((static_cast<float>(Engine::Screen::Height()) - box.MaxY) * scaleY));
        const int y1 =
            std::min(picture->h, static_cast<int>((static_cast<float>(Engine::Screen::Height()) - box.MinY) * scaleY));
        std::map<int, int> shades;
        for (int y = y0; y < y1; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                // Shades are grouped 16 wide, giving buckets 0 to 15, so slight gradients and
                // noise in the background still fall together.
                ++shades[static_cast<int>(Luminance(picture, x, y)) / 16];
            }
        }
        // A box with no pixel on the picture ends here. ExpectReadable then reports a caption that
        // exists but cannot be read, not a missing one.
        if (shades.empty())
        {
            return 0;
        }
        // On a tie the darker bucket wins, since the map is ordered and max_element keeps the
        // first of equals.
        const int background =
            std::max_element(shades.begin(), shades.end(), [](auto a, auto b) { return a.second < b.second; })->first;
        int glyphs = 0;
        for (int y = y0; y < y1; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                // The distance is taken from the middle of the background bucket. Bucket 2 holds
                // shades 32 to 47 and its middle is 40, so a pixel there must be brighter than 110
                // to count as a glyph.
                glyphs += std::abs(Luminance(picture, x, y) - (static_cast<float>(background) * 16.0f + 8.0f)) > 70.0f
                              ? 1
                              : 0;
            }
        }
        return glyphs;
    }

    // Each caption is on an active text that the picture shows readably.
    void ExpectReadable(const SDL_Surface* picture, const std::vector<std::string>& captions)
    {
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_NE(picture, nullptr);
        // The boxes below are read from the live rects, so the canvases are updated before any of
        // them is measured.
        Engine::Canvas::ForceUpdateCanvases();
        auto texts = Engine::Runtime::Instance().FindObjectsOfType<Engine::Text>();
        for (const auto& caption : captions)
        {
            // Minus one means no active text has the caption, while 0 or more is a glyph count.
            // Several texts may carry the same caption, and one readable copy is enough.
            int best = -1;
            for (auto* text : texts)
            {
                if (!text->GetGameObject().ActiveInHierarchy() || text->PlainText() != caption)
                {
                    continue;
                }
                best = std::max(best, GlyphPixels(picture, ScreenBox(*text->GetRectTransform())));
            }
            EXPECT_GE(best, 0) << "no text shows \"" << caption << "\"";
            EXPECT_GT(best, 12) << "\"" << caption << "\" does not stand out from its background";
        }
    }

    [[nodiscard]] static Engine::GameObject* Named(const std::string& name)
    {
        return Testing::UiDriver(Engine::Runtime::Instance()).FindUi(name);
    }

    // Brings the level from its start into the fight by pressing the play button, with frames
    // stepped after each move so the screen can settle.
    void StartFight()
    {
        ASSERT_TRUE(StartLevel());
        StepFrames(150); // the start banner has played
        Testing::UiDriver ui(*Runtime);
        ASSERT_TRUE(ui.Click("PlayButton"));
        StepFrames(30);
    }

    // In Action the shop (in the strip under the board), the board's cells and the offer row keep apart.
    void ExpectLevelLayoutApart()
    {
        // The cells and the offer row are world sprites seen through this camera, while the shop
        // is a UI rect. Both end up as screen boxes, which makes them comparable.
        const Engine::Camera* board = BoardCamera();
        ASSERT_NE(board, nullptr);
        const Box cells = WorldBox("Cells", *board);
        const Box offers = WorldBox("OfferRow", *board);
        // These checks must come before the overlap ones: a box left empty by a renamed object
        // would pass every one of them.
        ASSERT_FALSE(cells.Empty());
        ASSERT_FALSE(offers.Empty());
        EXPECT_FALSE(cells.Overlaps(offers)) << "the offer row covers the board";
        auto* shop = Named("CharacterBuyRoot");
        ASSERT_NE(shop, nullptr);
        // The cast is to a reference, so an object without a RectTransform throws instead of
        // giving null.
        const Box shopBox = ScreenBox(dynamic_cast<Engine::RectTransform&>(shop->GetTransform()));
        EXPECT_FALSE(shopBox.Overlaps(cells)) << "the shop covers the board";
        EXPECT_FALSE(shopBox.Overlaps(offers)) << "the shop covers the offer row";
        EXPECT_GE(shopBox.MinX, 0.0f);
        EXPECT_LE(shopBox.MaxX, static_cast<float>(Engine::Screen::Width()));
        EXPECT_GE(shopBox.MinY, 0.0f);
    }

    // The process id keeps test processes running side by side from writing the same file. Within
    // a test each capture overwrites the last, which is fine because the picture is already in
    // memory.
    std::string _path =
        (std::filesystem::temp_directory_path() / ("cogfort-screens-" + std::to_string(getpid()) + ".png")).string();
    std::vector<SDL_Surface*> _pictures;
};

TEST_F(ScreensScreenshotTests, MenuPanelsAndTheUnitUpgradePopup)
{
    StepFrames(30);
    ExpectReadable(Capture("menu-play"), {"PLAY", "Level 1", "Units"});
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("UnitsButton"));
    StepFrames(90);
    ExpectReadable(Capture("menu-units"), {"Swordsman", "LOCKED"});

    auto* units = Runtime->FindFirstObjectOfType<Ui::Menu::UnitsScreen>();
    ASSERT_NE(units, nullptr);
    auto& opened = units->Cells().front()->Opened()->GetGameObject();
    // The tap goes to a screen position, not a named button, so it passes through the same hit
    // testing as a player's tap.
    ui.ClickAt(Testing::UiDriver::ScreenCenter(dynamic_cast<Engine::RectTransform&>(opened.GetTransform())));
    StepFrames(40);
    ExpectReadable(Capture("unit-upgrade"), {"Swordsman", "UPGRADE", "1 LVL"});
}

// A player who has reached the talents' level, with "hard" to spend: the talents panel and its upgrade popup.
TEST_F(ScreensScreenshotTests, TalentsPanelAndTheTalentUpgradePopup)
{
    // Progress and currency are set before the menu state is entered again, so that the menu opens
    // with both in place.
    Project().Resolve<Progress::ILevelsProgress>()->MoveToLevelNumber(3);
    auto collect = Project().Resolve<Hollin::Economy::EconomyService>()->Collect(
        {std::make_shared<Hollin::Economy::EconomyCurrency>("hard", 50)}, "Test", nullptr, false,
        Hollin::Economy::ResourceAddMode::Default);
    // Collect finishes over later frames, so the game has to be stepped until it reports
    // completion.
    ASSERT_TRUE(StepUntil([&] { return collect.IsCompleted(); }));
    auto enter = Project().Resolve<Hollin::StateMachine::IStateMachine>()->Enter<Ui::Menu::MainMenuRootState>();
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 600));
    StepFrames(30);
    auto* scroll = Runtime->FindFirstObjectOfType<Ui::Menu::MainScreenScroll>();
    ASSERT_NE(scroll, nullptr);
    scroll->ForceSelectPanel(Ui::Menu::MenuPanelId::Talents);
    StepFrames(30);
    Testing::UiDriver ui(*Runtime);
    ExpectReadable(Capture("menu-talents"), {"Talents", "UPGRADE"});
    ASSERT_TRUE(ui.Click("UpgradeButton"));
    StepFrames(60);
    ExpectReadable(Capture("talent-upgrade"), {"TALENT UPGRADED", "OK"});
}

TEST_F(ScreensScreenshotTests, LevelInPrepareAndInActionWithTheLeaveDialog)
{
    ASSERT_TRUE(StartLevel());
    StepFrames(150);
    ExpectReadable(Capture("level-prepare"), {"PLAY", "Exit", "Retry", "Level 1"});
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    StepFrames(30);
    ExpectReadable(Capture("level-action"), {"Exit", "Retry", "1 LVL", "LOCKED"});
    ExpectLevelLayoutApart();

    // A tap anywhere on a shop cell buys, even over the unit's figure.
    auto wallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();
    // Read before the tap and compared afterwards with less-than, so the test does not depend on
    // the unit's price.
    const int money = wallet->GetCurrency("money")->Amount();
    auto* figure = Named("CharacterBuyCell0");
    ASSERT_NE(figure, nullptr);
    const auto* face = figure->GetTransform().Find("BuyButton");
    ASSERT_NE(face, nullptr);
    const auto* opened = face->Find("Opened");
    ASSERT_NE(opened, nullptr);
    ui.ClickAt(Testing::UiDriver::ScreenCenter(dynamic_cast<const Engine::RectTransform&>(*opened->Find("Figure"))));
    StepFrames(2);
    EXPECT_LT(wallet->GetCurrency("money")->Amount(), money) << "the tap on the figure bought nothing";

    ASSERT_TRUE(ui.Click("AbandonGameButton"));
    StepFrames(40);
    ExpectReadable(Capture("leave-dialog"), {"Leave", "Go back"});
}

// The win screen, then its double reward through the simulated rewarded ad: the "ad playing" card covers the screen
// while the ad plays, and afterwards every row shows twice its amount, inside the rewards area, before it leaves.
TEST_F(ScreensScreenshotTests, WinScreenAndItsDoubleRewardAfterTheAd)
{
    StartFight();
    auto* manager = Runtime->FindFirstObjectOfType<Ui::InGame::GameOverManager>();
    ASSERT_NE(manager, nullptr);
    // Ends the level directly, with no need to play the fight out.
    manager->OnGameOver(Core::GameLoop::LevelEndResult::Win);
    StepFrames(40);
    ExpectReadable(Capture("win"), {"Victory!", "Collect"});

    auto* win = Runtime->FindFirstObjectOfType<Ui::InGame::WinScreen>();
    ASSERT_NE(win, nullptr);
    // Searches anew on each call, because the rows' texts can change between frames and a kept
    // pointer could go stale.
    auto counts = [&]
    {
        std::vector<Engine::Text*> shown;
        for (auto* text : win->GetGameObject().GetComponentsInChildren<Engine::Text>())
        {
            if (text->GetGameObject().Name() == "Count" && text->GetGameObject().ActiveInHierarchy() && text->IsAlive())
            {
                shown.push_back(text);
            }
        }
        return shown;
    };
    std::vector<std::string> doubled;
    for (auto* text : counts())
    {
        const std::string plain = text->PlainText();
        const auto digits = plain.find_first_of("0123456789");
        ASSERT_NE(digits, std::string::npos) << plain;
        // Keeps what stands before the number and doubles the number: "x25" splits into "x" and 25
        // and becomes "x50".
        doubled.push_back(plain.substr(0, digits) + std::to_string(2 * std::stoi(plain.substr(digits))));
    }
    // With an empty list the last readability check would pass without looking at anything, and
    // front() below would be invalid.
    ASSERT_FALSE(doubled.empty());
    // The double offer's own click (its button is hidden on the first level, its handler is the same).
    win->ButtonX2()->OnClick().Raise();
    StepFrames(30);
    ExpectReadable(Capture("ad-playing"), {"Ad playing..."});
    auto shownDoubled = [&]
    {
        // Waits on the first row alone; the other amounts are checked from the picture at the end.
        auto shown = counts();
        return !shown.empty() && shown.front()->PlainText() == doubled.front();
    };
    ASSERT_TRUE(StepUntil(shownDoubled, 300)) << "the doubled amounts never showed";
    StepFrames(5);
    auto* rewards = Named("Rewards");
    ASSERT_NE(rewards, nullptr);
    const Box area = ScreenBox(dynamic_cast<Engine::RectTransform&>(rewards->GetTransform()));
    for (auto* text : counts())
    {
        const Box box = ScreenBox(*text->GetRectTransform());
        EXPECT_TRUE(box.MinY >= area.MinY && box.MaxY <= area.MaxY && box.MinX >= area.MinX && box.MaxX <= area.MaxX)
            << text->PlainText() << " is drawn outside the rewards area";
    }
    ExpectReadable(Capture("win-doubled"), doubled);
}

TEST_F(ScreensScreenshotTests, LoseScreen)
{
    StartFight();
    auto* manager = Runtime->FindFirstObjectOfType<Ui::InGame::GameOverManager>();
    ASSERT_NE(manager, nullptr);
    manager->OnGameOver(Core::GameLoop::LevelEndResult::Lose);
    StepFrames(40);
    ExpectReadable(Capture("lose"), {"Defeat", "Play again"});
}

TEST_F(ScreensScreenshotTests, SettingsPopupOverTheLevel)
{
    ASSERT_TRUE(StartLevel());
    StepFrames(150);
    auto container = SceneContainer("GameplayUI");
    ASSERT_NE(container, nullptr);
    auto popups = container->Resolve<Hollin::Ui::PopUpManager>();
    // The popup is opened through the manager itself, so no settings button has to be found or
    // clicked.
    popups->ShowPopup(Hollin::Ui::PopupTemplate<Ui::SettingsPopup::SettingsPopup>(Content::SettingsPopupTemplate()));
    StepFrames(40);
    ExpectReadable(Capture("settings"), {"Settings"});
}

// The level holds together on the common phone shapes: nothing off screen, nothing over the board.
class ScreensAspectTests : public ScreensScreenshotTests, public ::testing::WithParamInterface<std::array<int, 2>>
{
};

TEST_P(ScreensAspectTests, TheLevelInActionKeepsItsControlsOnScreenAndApart)
{
    // The shape is set before the level starts, so the level is built and laid out for it.
    // TearDown puts the default size back.
    Engine::Screen::SetSize(GetParam()[0], GetParam()[1]);
    StartFight();
    // The size in the name keeps the shapes from overwriting each other's exported picture.
    ExpectReadable(Capture("level-action-" + std::to_string(GetParam()[0]) + "x" + std::to_string(GetParam()[1])),
                   {"Exit", "Retry"});
    ExpectLevelLayoutApart();
    for (const char* name : {"AbandonGameButton", "RestartLevelButton", "WavesProgressBar"})
    {
        auto* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        const Box box = ScreenBox(dynamic_cast<Engine::RectTransform&>(object->GetTransform()));
        EXPECT_GE(box.MinX, 0.0f) << name;
        EXPECT_LE(box.MaxX, static_cast<float>(Engine::Screen::Width())) << name;
        // Inside the safe area's top edge, clear of a notch.
        EXPECT_LE(box.MaxY,
                  Hollin::Utils::SafeAreaHelper::kTopAnchor * static_cast<float>(Engine::Screen::Height()) + 0.5f)
            << name;
    }
}

// The shapes are 9:16, a taller 6:13 and a wider 3:4. The last argument turns each into a test
// name such as 1080x2340, using just the letters and digits that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreensAspectTests,
                         ::testing::Values(std::array<int, 2>{1080, 1920}, std::array<int, 2>{1080, 2340},
                                           std::array<int, 2>{1440, 1920}),
                         [](const auto& info)
                         { return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]); });
} // namespace
