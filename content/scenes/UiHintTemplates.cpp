/*
 * Makes the templates of the hint bubbles. Each public function keeps one template in a
 * function-local static, so it is created on the first call and shared by later callers. The
 * builder lambdas follow one path: BuildBubble lays down the common frame, the contents are added
 * under the bubble, and a view component on the root receives pointers to the parts. A new kind of
 * hint should keep that order, since the view's Setup needs the finished parts.
 */
#include "scenes/UiHintTemplates.h"

#include "scenes/ContentRects.h"

#include <string>

#include "Ui/HintManager/HintViewWithTime.h"
#include "Ui/HintManager/InGameHintView.h"
#include "Ui/HintManager/LevelRewardsHintView.h"
#include "Ui/HintManager/ResizableHintView.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{

// Content (turned for a rotated bubble) > Bubble (the framed rectangle) > the bubble's parts; the bubble sits above
// the tapped element.
struct BubbleParts
{
    // Both pointers refer to objects under the root, which owns them; they are not to outlive it.
    Engine::RectTransform* Content = nullptr;
    Engine::RectTransform* Bubble = nullptr;
};

BubbleParts BuildBubble(Engine::GameObject& root, Engine::Vector2 size)
{
    BubbleParts parts;
    parts.Content = &MakeRect("Content", root.GetTransform(), {0.0f, 0.0f}, size);
    // The centre is raised by half the height plus 40, so the lower edge stays 40 above the origin
    // for any size: a 120 high bubble is centred at 100 and spans 40 to 160.
    parts.Bubble = &MakeRect("Bubble", *parts.Content, {0.0f, size.y / 2.0f + 40.0f}, size);
    parts.Bubble->GetGameObject().AddComponent<Engine::Image>();
    return parts;
}
} // namespace

std::shared_ptr<const Engine::ObjectTemplate> LevelRewardsHintTemplate()
{
    // The static is initialised once, even with concurrent first calls, and holds a reference
    // until the program ends.
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "LevelRewardsHint",
            [](Engine::GameObject& root)
            {
                const auto parts = BuildBubble(root, {360.0f, 120.0f});
                // The row is 20 smaller than the bubble in both directions, which leaves a margin
                // of 10 on each side.
                auto& rewards = MakeRect("Rewards", *parts.Bubble, {0.0f, 0.0f}, {340.0f, 100.0f});
                rewards.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
                auto& view = root.AddComponent<Ui::HintManager::LevelRewardsHintView>();
                // There is no text in this bubble, hence the null label; its content is the
                // rewards root set next.
                view.Setup(nullptr, parts.Bubble, parts.Content);
                view.SetRewardsRoot(&rewards);
            }));
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> TextHintTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "TextHint",
            [](Engine::GameObject& root)
            {
                // The label has to fit inside this size: 280 by 70 leaves 20 at the sides and 10
                // above and below.
                const auto parts = BuildBubble(root, {320.0f, 90.0f});
                auto& label = MakeRect("Description", *parts.Bubble, {0.0f, 0.0f}, {280.0f, 70.0f});
                auto& view = root.AddComponent<Ui::HintManager::ResizableHintView>();
                // Text is added to the label while the arguments are evaluated, so the view gets a
                // component that already exists.
                view.Setup(&label.GetGameObject().AddComponent<Engine::Text>(), parts.Bubble, parts.Content);
                view.SetOffset(40.0f);
            }));
    return made;
}
std::shared_ptr<const Engine::ObjectTemplate> InGameTextHintTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "InGameTextHint",
            [](Engine::GameObject& root)
            {
                const auto parts = BuildBubble(root, {360.0f, 90.0f});
                auto& label = MakeRect("Description", *parts.Bubble, {0.0f, 0.0f}, {330.0f, 70.0f});
                auto& view = root.AddComponent<Ui::HintManager::InGameHintView>();
                view.Setup(&label.GetGameObject().AddComponent<Engine::Text>(), parts.Bubble, parts.Content);
            }));
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> TimedTextHintTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "TimedTextHint",
            [](Engine::GameObject& root)
            {
                const auto parts = BuildBubble(root, {360.0f, 120.0f});
                // The two lines share a height of 120: the description spans -6 to 50 and the time
                // -52 to -8, so they stay 2 apart and within the bubble's -60 to 60. Making either
                // one taller means moving the other.
                auto& label = MakeRect("Description", *parts.Bubble, {0.0f, 22.0f}, {330.0f, 56.0f});
                auto& time = MakeRect("Time", *parts.Bubble, {0.0f, -30.0f}, {330.0f, 44.0f});
                auto& view = root.AddComponent<Ui::HintManager::HintViewWithTime>();
                view.Setup(&label.GetGameObject().AddComponent<Engine::Text>(), parts.Bubble, parts.Content);
                view.SetTimeLabel(&time.GetGameObject().AddComponent<Engine::Text>(),
                                  Hollin::Utils::TimerFormat::Minutes_Seconds);
            }));
    return made;
}
} // namespace Content
