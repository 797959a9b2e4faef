#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Scene;

// The named scenes of the build: each a builder that creates the scene's objects (and its scene context). Build
// indices follow the order of registration.
class SceneRegistry
{
public:
    using Builder = std::function<void(Scene& scene)>;

    struct Entry
    {
        std::string Name;
        int BuildIndex = -1;
        Builder Build;
    };

    // The registry the game's content fills.
    [[nodiscard]] static SceneRegistry& Global();

    // Adds a scene (a name registered again keeps its index and takes the new builder); returns its build index.
    int Register(std::string name, Builder builder);
    [[nodiscard]] const Entry* Find(const std::string& name) const;
    [[nodiscard]] const Entry* Find(int buildIndex) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};
} // namespace Engine
