#pragma once

#include <string>

#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Glyphic::AddressablesGlyLoader
{
// Holds a label's text back until the text resources are ready, then shows the last text set (or the initial one).
class SafeGLYText : public Engine::Component
{
public:
    void SetLabel(Engine::Text& label) { _gly = label; }
    void SetInitialText(std::string text) { _initialText = std::move(text); }

    // Before the resources are ready: the pending text, and the label is not touched.
    [[nodiscard]] std::string Text() const;
    void SetText(std::string text);
    [[nodiscard]] bool IsReady() const { return _isReady; }

protected:
    void Awake() override;

private:
    static Engine::Task<> WaitUntilReady(Engine::Ref<SafeGLYText> self);
    void OnReady();

    Engine::Ref<Engine::Text> _gly;
    std::string _initialText;
    std::string _pendingText;
    bool _isReady = false;
};
} // namespace Glyphic::AddressablesGlyLoader
