#pragma once

#include <string>
#include <utility>

namespace Core::States
{
// The scene whose context an install state runs.
struct ContextInstallPayload
{
    explicit ContextInstallPayload(std::string sceneName) : SceneName(std::move(sceneName)) {}
    virtual ~ContextInstallPayload() = default;
    ContextInstallPayload(const ContextInstallPayload&) = default;
    ContextInstallPayload& operator=(const ContextInstallPayload&) = default;

    std::string SceneName;
};
} // namespace Core::States
