/*
 * Disables the label on waking, waits frame by frame for the initializer, then enables the label
 * and writes the held text. Until OnReady has run, reads and writes go to a pending string;
 * afterwards they go straight to the label.
 */
#include "Glyphic/AddressablesGlyLoader/SafeGLYText.h"

#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/GameObject.h"

namespace Glyphic::AddressablesGlyLoader
{
std::string SafeGLYText::Text() const
{
    if (_isReady && _gly)
    {
        return _gly->GetText();
    }
    return _pendingText;
}

void SafeGLYText::SetText(std::string text)
{
    if (_isReady && _gly)
    {
        _gly->SetText(std::move(text));
        return;
    }
    _pendingText = std::move(text);
}

void SafeGLYText::Awake()
{
    // A label assigned beforehand wins over the one found on the same object.
    if (!_gly)
    {
        _gly = GetGameObject().GetComponent<Engine::Text>();
    }
    if (auto* label = _gly.Get())
    {
        label->SetEnabled(false);
    }
    // An async wait, not a routine: it must finish even if the object is deactivated meanwhile.
    WaitUntilReady(Engine::Ref<SafeGLYText>(*this)).Forget();
}

Engine::Task<> SafeGLYText::WaitUntilReady(Engine::Ref<SafeGLYText> self)
{
    while (!GlyphicInitializer::IsInitialized())
    {
        co_await Engine::NextFrame();
    }
    if (auto* text = self.Get())
    {
        text->OnReady();
    }
}

void SafeGLYText::OnReady()
{
    auto* label = _gly.Get();
    if (label != nullptr)
    {
        label->SetEnabled(true);
    }
    // Set even without a label. Text and SetText test the label as well, so in that case they keep
    // using the pending string.
    _isReady = true;
    if (label == nullptr)
    {
        return;
    }
    // An empty pending text counts as none set; if the initial text is empty too, the label keeps
    // the text it already has.
    if (!_pendingText.empty())
    {
        label->SetText(_pendingText);
    }
    else if (!_initialText.empty())
    {
        label->SetText(_initialText);
    }
}
} // namespace Glyphic::AddressablesGlyLoader
