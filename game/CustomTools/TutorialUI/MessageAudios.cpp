/*
 * Plays one random voice clip per message, drawn from the long or the short pool by message
 * length; disabling the component stops the source.
 */
#include "CustomTools/TutorialUI/MessageAudios.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Random/Random.h"

namespace CustomTools::TutorialUI
{
void MessageAudios::Setup(Engine::AudioSource& audioSource, std::vector<Engine::AudioClipPtr> shortClips,
                          std::vector<Engine::AudioClipPtr> longClips)
{
    _audioSource = &audioSource;
    _shortClips = std::move(shortClips);
    _longClips = std::move(longClips);
}

void MessageAudios::Show(const std::string& message)
{
    const auto& clips = IsLong(message) ? _longClips : _shortClips;
    auto* source = _audioSource.Get();
    if (clips.empty() || source == nullptr)
    {
        // An empty pool is not replaced by the other one: the message stays silent.
        return;
    }
    // The upper bound has to be exclusive: with three clips, Range(0, 3) must give 0 to 2.
    source->PlayOneShot(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void MessageAudios::OnDisable()
{
    if (auto* source = _audioSource.Get())
    {
        source->Stop();
    }
}
} // namespace CustomTools::TutorialUI
