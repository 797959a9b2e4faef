/*
 * Builds the card that covers the screen while a simulated ad plays, and registers it as a
 * resource under the path the ad component names. The root carries the canvas and the component;
 * the visible parts hang under a child that the component is given.
 */
#include "scenes/AdPlayingCardTemplate.h"

#include "scenes/ContentRects.h"
#include "scenes/UiControls.h"

#include <memory>

#include "Hollin/Ads/AdPlayingCard.h"
#include "art/UiSprites.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
// Over everything the game draws, loading screens included: while it shows, the ad has the screen.
constexpr int kCardSortingOrder = 200;

void BuildCard(Engine::GameObject& root)
{
    root.AddComponent<Engine::Canvas>().SetSortingOrder(kCardSortingOrder);
    auto& card = MakeRect("Card", root.GetTransform(), {}, {});
    // Anchored to opposite corners of its parent, the card stretches with the screen.
    card.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    card.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0.04f, 0.04f, 0.07f, 1.0f));
    auto& icon = MakeRect("Icon", card, {0.0f, 120.0f}, {200.0f, 200.0f}).GetGameObject().AddComponent<Engine::Image>();
    icon.SetSprite(VideoIconSprite());
    icon.SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    MakeCaption("Label", card, {0.0f, -60.0f}, {900.0f, 100.0f}, "Ad playing...", 64.0f);
    MakeCaption("Note", card, {0.0f, -150.0f}, {900.0f, 60.0f}, "A simulated ad: the game goes on when it ends", 32.0f,
                Engine::Color(0.7f, 0.7f, 0.75f, 1.0f));
    // The card starts hidden, while the component sits on the root and so stays active to show it.
    card.GetGameObject().SetActive(false);
    root.AddComponent<Hollin::Ads::AdPlayingCard>().Setup(&card.GetGameObject());
}
} // namespace

void RegisterAdPlayingCardTemplate()
{
    // Built once on the first call; the loader below hands out this same shared template each
    // time.
    static const auto card = std::make_shared<Engine::ObjectTemplate>(
        Engine::ObjectTemplate::WithRoot<Engine::RectTransform>("AdPlayingCard", &BuildCard));
    Engine::Resources::Register<Engine::ObjectTemplate>(Hollin::Ads::AdPlayingCard::kTemplatePath, [] { return card; });
}
} // namespace Content
