#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Hollin/Ui/PopupManager/CreatedPopupData.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "engine/DI/TypeNames.h"

namespace Hollin::Ui
{
// Makes popup instances from their templates.
class IPopupCreator
{
public:
    virtual ~IPopupCreator() = default;

    // A new instance of the template, wrapped in a cache entry; throws when the instance's root has no T.
    template <class T> std::shared_ptr<CreatedPopupData> CreatePopup(const PopupTemplate<T>& popupTemplate)
    {
        static_assert(std::is_base_of_v<CloseablePopup, T>, "a popup derives from CloseablePopup");
        if (!popupTemplate.IsSet())
        {
            throw std::invalid_argument("No template given for a popup of class " + Engine::DI::TypeName<T>());
        }
        auto data = CreatePopupErased(popupTemplate.Asset);
        if (dynamic_cast<T*>(data->PopUp()) == nullptr)
        {
            throw std::logic_error("Popup template " + popupTemplate.Asset->Name() + " has no " +
                                   Engine::DI::TypeName<T>());
        }
        return data;
    }

protected:
    virtual std::shared_ptr<CreatedPopupData>
    CreatePopupErased(const std::shared_ptr<const Engine::ObjectTemplate>& popupTemplate) = 0;
};
} // namespace Hollin::Ui
