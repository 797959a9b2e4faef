/*
 * Carries the popup class as a template parameter beside the asset reference, so ShowPopup can
 * return a typed popup, while code holding just an IPopupReference reads the class from PopupType.
 */
#pragma once

#include <utility>

#include "Hollin/Ui/PopupManager/IPopupReference.h"

namespace Hollin::Ui
{
// The asset reference of a popup of class T.
template <class T> class PopupReference : public IPopupReference
{
public:
    PopupReference() = default;
    explicit PopupReference(Engine::AssetReference<Engine::ObjectTemplate> asset) : _asset(std::move(asset)) {}

    [[nodiscard]] std::type_index PopupType() const override { return typeid(T); }
    [[nodiscard]] Engine::AssetReference<Engine::ObjectTemplate> Asset() const override { return _asset; }

private:
    Engine::AssetReference<Engine::ObjectTemplate> _asset;
};
} // namespace Hollin::Ui
