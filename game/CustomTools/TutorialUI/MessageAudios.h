/*
 * Declares a message view that answers a message with sound, picking from two clip lists; Setup
 * has to supply the source and the clips before Show can play.
 */
#pragma once

#include <vector>

#include "CustomTools/TutorialUI/MessageView.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class AudioSource;
}

namespace CustomTools::TutorialUI
{
// Plays a random short or long voice clip for a message.
class MessageAudios : public MessageView
{
public:
    void Setup(Engine::AudioSource& audioSource, std::vector<Engine::AudioClipPtr> shortClips,
               std::vector<Engine::AudioClipPtr> longClips);
    void Show(const std::string& message) override;

protected:
    void OnDisable() override;

private:
    // Checked for null at each use, so without a source Show does nothing.
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::vector<Engine::AudioClipPtr> _shortClips;
    std::vector<Engine::AudioClipPtr> _longClips;
};
} // namespace CustomTools::TutorialUI
