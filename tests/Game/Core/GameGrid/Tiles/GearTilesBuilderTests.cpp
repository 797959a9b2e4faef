/*
 * Checks the outline that is put together from corner, edge and centre tiles around a gear's
 * cells, and the masks built from the same kind of tiles. The first suite reads the shipped gear
 * forms from the game's data, builds each one and counts its tiles by sprite. The second looks at
 * exact geometry, at the rounding of coordinates, at the reserved sorting bands and at the mask
 * range. A builder needs its tile set before Build, and the sorting bands live in a registry
 * shared by all tests, so it is reset around each one.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/Tiles/GearTilesBuilder.h"
#include "Core/GameGrid/Tiles/TileMaskBuilder.h"
#include "Core/GameGrid/Tiles/TileMaskRegistry.h"
#include "Meta/BalanceTables.h"
#include "Meta/GearForm.h"
#include "Meta/GearsMeta.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"
#include "Support/RuntimeFixture.h"
#include "art/GearTileSprites.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/SpriteMask.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Core::GameGrid;

// What an outline of a shipped form is made of: its corners (outer and the one inner corner's sprite, if any),
// its straight edges and its centre tiles.
struct FormCase
{
    // Serves as the id to look up among the shipped forms and also as the suffix of the test's
    // name, so it may hold only characters that gtest allows there.
    const char* Form;
    int OuterCorners;
    // The inner corner's sprite and where it sits, none for convex forms.
    Engine::SpritePtr GearTileSet::*Inner;
    // In the outline's local space, where cells are one unit wide and centred on whole numbers;
    // (0.5, 0.5) is thus the point where the four cells of a 2x2 block meet.
    Engine::Vector2 InnerAt;
    int Edges;
    int Centers;
};

// gtest finds this function by the type of the parameter and prints the form's name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.Form;
}

class GearTilesBuilderTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<FormCase>
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto& object = Engine::GameObject::Create("Outline", *Scene);
        Builder = &object.AddComponent<GearTilesBuilder>();
        Set = Content::GearTileSprites::DefaultGearSet();
        Builder->SetTileSet(Set);
    }

    static std::shared_ptr<Meta::GearsMeta> ShippedGears()
    {
        // Reads the data the game ships, so a changed form shows up here as a failure.
        std::ifstream file(Meta::BalanceTables::AssetPath(COGFORT_DATA_DIR, Meta::MetaAssetKeys::GearsMeta),
                           std::ios::binary);
        return Meta::MetaJson::ReadGearsMeta(Meta::MetaJson::Json::parse(file));
    }

    // Puts the cells one unit apart in the x-y plane, with each cell's centre on its own
    // coordinates.
    static std::vector<GearPlacement> Placements(const std::vector<Engine::Vector2Int>& coords)
    {
        std::vector<GearPlacement> placements;
        for (auto c : coords)
        {
            placements.push_back({c, Engine::Vector3(static_cast<float>(c.x), static_cast<float>(c.y), 0.0f)});
        }
        return placements;
    }

    // Takes a pointer to a member of the tile set, so one function can count any corner sprite.
    // Sprites are matched by identity, so the builder must have been given this same set.
    [[nodiscard]] int CountOf(Engine::SpritePtr GearTileSet::*sprite) const
    {
        int count = 0;
        for (auto* corner : Builder->Corners())
        {
            count += corner->GetSprite() == (*Set).*sprite ? 1 : 0;
        }
        return count;
    }

    GearTilesBuilder* Builder = nullptr;
    std::shared_ptr<const GearTileSet> Set;
};

TEST_P(GearTilesBuilderTests, EveryShippedFormGetsAClosedOutline)
{
    const auto& c = GetParam();
    auto gears = ShippedGears();
    std::shared_ptr<const Meta::GearForm> form;
    for (const auto& candidate : gears->Forms())
    {
        if (candidate->Id() == c.Form)
        {
            form = candidate;
        }
    }
    ASSERT_NE(form, nullptr) << "a shipped form";
    Builder->Build(Placements(form->LocalCoords()), 7);

    // A closed outline with right angles has four more outer corners than inner ones: a rectangle
    // has 4 and 0, an L has 5 and 1.
    const int outer = CountOf(&GearTileSet::CornerTL) + CountOf(&GearTileSet::CornerTR) +
                      CountOf(&GearTileSet::CornerBL) + CountOf(&GearTileSet::CornerBR);
    EXPECT_EQ(outer, c.OuterCorners);
    for (auto corner : {&GearTileSet::CornerTL, &GearTileSet::CornerTR, &GearTileSet::CornerBL, &GearTileSet::CornerBR})
    {
        EXPECT_GE(CountOf(corner), 1) << "every kind of outer corner";
    }
    // Whatever is not an outer corner is taken as an inner one here; the check on the sprite below
    // then makes sure it is the right kind.
    const int innerCount = static_cast<int>(Builder->Corners().size()) - outer;
    ASSERT_EQ(innerCount, c.Inner != nullptr ? 1 : 0);
    if (c.Inner != nullptr)
    {
        EXPECT_EQ(CountOf(c.Inner), 1);
        for (auto* corner : Builder->Corners())
        {
            if (corner->GetSprite() == (*Set).*c.Inner)
            {
                const auto at = corner->GetTransform().LocalPosition();
                EXPECT_FLOAT_EQ(at.x, c.InnerAt.x);
                EXPECT_FLOAT_EQ(at.y, c.InnerAt.y);
            }
        }
    }
    // One tile covers a whole straight side, however many cells it passes: H2 has 4 edges just
    // like Single, and an L has 6.
    EXPECT_EQ(static_cast<int>(Builder->Edges().size()), c.Edges);
    EXPECT_EQ(static_cast<int>(Builder->Centers().size()), c.Centers);
    for (auto* tile : Builder->Corners())
    {
        EXPECT_EQ(tile->SortingOrder(), 7);
    }
    for (auto* tile : Builder->Centers())
    {
        EXPECT_EQ(tile->GetSprite(), Set->Center);
        EXPECT_EQ(tile->SortingOrder(), 7);
    }
}

// The letters of the inner sprite are the opposite of those in the form's name, as with CornerLT
// and InnerBR.
INSTANTIATE_TEST_SUITE_P(ShippedForms, GearTilesBuilderTests,
                         ::testing::Values(FormCase{"Single", 4, nullptr, {}, 4, 2},
                                           FormCase{"H2", 4, nullptr, {}, 4, 2}, FormCase{"V2", 4, nullptr, {}, 4, 2},
                                           FormCase{"CornerLT", 5, &GearTileSet::InnerBR, {0.5f, 0.5f}, 6, 6},
                                           FormCase{"CornerRB", 5, &GearTileSet::InnerTL, {0.5f, 0.5f}, 6, 6},
                                           FormCase{"CornerLB", 5, &GearTileSet::InnerTR, {0.5f, 0.5f}, 6, 6},
                                           FormCase{"CornerRT", 5, &GearTileSet::InnerBL, {0.5f, 0.5f}, 6, 6}),
                         [](const auto& info) { return std::string(info.param.Form); });

class TileGeometryTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The registry is static and keeps its layers between tests, so a band left over from
        // elsewhere would shift the numbers expected here.
        TileMaskRegistry::Reset();
    }
    void TearDown() override
    {
        TileMaskRegistry::Reset();
        RuntimeFixture::TearDown();
    }
};

TEST_F(TileGeometryTests, ASingleCellIsClosedByEdgesBetweenItsCornersAndTwoCentres)
{
    auto& builder = Engine::GameObject::Create("Outline", *Scene).AddComponent<GearTilesBuilder>();
    const auto set = Content::GearTileSprites::DefaultGearSet();
    builder.SetTileSet(set);
    // One cell centred on the origin, so its sides lie at -0.5 and 0.5.
    builder.Build({{{0, 0}, {0.0f, 0.0f, 0.0f}}}, 4);
    const float tile = Content::GearTileSprites::kTileSize;
    ASSERT_EQ(builder.Edges().size(), 4u);
    // The top edge spans between the inner sides of the two top corners, as high as they are.
    auto* top = builder.Edges()[0];
    // Relies on the top edge being the first one built.
    EXPECT_EQ(top->GetSprite(), set->EdgeTop);
    EXPECT_FLOAT_EQ(top->GetTransform().LocalPosition().y, 0.5f);
    // The scale times the tile size gives the length in units. Each top corner is centred on the
    // end of the side and takes half a tile of it, which leaves 1 minus one tile.
    EXPECT_NEAR(top->GetTransform().LocalScale().x * tile, 1.0f - tile, 1e-5f);
    EXPECT_NEAR(top->GetTransform().LocalScale().y, 1.0f, 1e-5f);
    // A rebuild starts from nothing.
    builder.Build({}, 4);
    EXPECT_TRUE(builder.Corners().empty());
    EXPECT_TRUE(builder.Edges().empty());
}

TEST_F(TileGeometryTests, CoordinatesNearestTheSameThousandthShareARow)
{
    // Keys are whole thousandths: 1.2 and 1.4 both give 1, while 1.6 gives 2. Small differences in
    // position therefore do not split a row, and the tie at 2.5 goes down to 2.
    EXPECT_EQ(GearTilesBuilder::CoordKey(0.0012f), GearTilesBuilder::CoordKey(0.0014f));
    EXPECT_NE(GearTilesBuilder::CoordKey(0.0014f), GearTilesBuilder::CoordKey(0.0016f));
    EXPECT_EQ(GearTilesBuilder::CoordKey(0.0025f), 2) << "halves go to the even key";
}

TEST_F(TileGeometryTests, GearsReserveBandsOfFiveOrdersAndGiveThemBack)
{
    const int first = TileMaskRegistry::GetFreeLayer(15);
    // Registered before the next request, so that request has to pass over the band from 15 to 19
    // and answers 20.
    TileMaskRegistry::RegisterLayer(first);
    const int second = TileMaskRegistry::GetFreeLayer(15);
    TileMaskRegistry::RegisterLayer(second);
    EXPECT_EQ(first, 15);
    EXPECT_EQ(second, 20);
    TileMaskRegistry::ReleaseLayer(first);
    // The band at 20 is still held, yet 15 is offered again: a gap is reused before a higher band
    // is opened.
    EXPECT_EQ(TileMaskRegistry::GetFreeLayer(15), 15);
}

TEST_F(TileGeometryTests, MaskTilesClipOnlyTheirBandOnTheProgressLayer)
{
    auto& mask = Engine::GameObject::Create("Mask", *Scene).AddComponent<TileMaskBuilder>();
    mask.SetTileSet(Content::GearTileSprites::DefaultGearSet());
    mask.Build({{{0, 0}, {0.0f, 0.0f, 0.0f}}}, 16);
    ASSERT_FALSE(mask.Corners().empty());
    for (auto* tile : mask.Corners())
    {
        // Each tile carries a mask next to its renderer. The renderer is switched off and the mask
        // does the clipping.
        auto* clip = tile->GetGameObject().GetComponent<Engine::SpriteMask>();
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(tile->Enabled()) << "masks are not drawn";
        EXPECT_TRUE(clip->IsCustomRangeActive());
        EXPECT_EQ(clip->FrontSortingLayerName(), "GearProgress");
        // The mask was built at order 16, and its range reaches one order to each side, from 15 to
        // 17, which keeps it away from the bands of other gears.
        EXPECT_EQ(clip->FrontSortingOrder(), 17);
        EXPECT_EQ(clip->BackSortingOrder(), 15);
    }
}
} // namespace
