/*
 * Builds the two controls that popups and screens share, a caption and a framed button, each as a
 * new child of the given parent. The button reuses the caption builder for its text and returns
 * its object, so callers can add behaviour to it.
 */
#pragma once

#include <algorithm>
#include <string>

#include "art/UiSprites.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "scenes/ContentRects.h"

namespace Content
{
// A label that the pointer passes through, white unless told otherwise.
inline Engine::Text& MakeCaption(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                 Engine::Vector2 size, const std::string& text, float fontSize,
                                 Engine::Color color = UiLook::kCaption)
{
    auto& label = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// A framed button face with its caption child "Label" (a little above the face's lip).
inline Engine::GameObject& MakeFramedButton(const std::string& name, Engine::Transform& parent,
                                            Engine::Vector2 position, Engine::Vector2 size, Engine::Color face,
                                            const std::string& caption = {}, Engine::Text** label = nullptr)
{
    auto& object = MakeRect(name, parent, position, size).GetGameObject();
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ButtonSprite(face));
    image.SetType(Engine::ImageType::Sliced);
    object.AddComponent<Engine::Button>().SetTargetGraphic(&image);
    // The font is 45% of the height, capped at 40: a 72 high button gets 32.4, a 90 high one would
    // get 40.5 and is cut to 40.
    auto& text =
        MakeCaption("Label", object.GetTransform(), {0.0f, 3.0f}, size, caption, std::min(40.0f, size.y * 0.45f));
    // The text is handed out only on request; with the default null the caller can still reach it
    // as the child "Label".
    if (label != nullptr)
    {
        *label = &text;
    }
    return object;
}
} // namespace Content
