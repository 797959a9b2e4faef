#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Ui::ConfirmPopup
{
// The texts and the two actions of one showing of the confirm popup; either action may be empty.
struct ConfirmPopupPayload
{
    ConfirmPopupPayload() = default;
    ConfirmPopupPayload(std::string title, std::string description, std::string acceptBtnText,
                        std::string rejectBtnText, std::function<void()> acceptAction,
                        std::function<void()> rejectAction)
        : Title(std::move(title)), Description(std::move(description)), AcceptBtnText(std::move(acceptBtnText)),
          RejectBtnText(std::move(rejectBtnText)), AcceptAction(std::move(acceptAction)),
          RejectAction(std::move(rejectAction))
    {
    }

    std::string Title;
    std::string Description;
    std::string AcceptBtnText;
    std::string RejectBtnText;
    std::function<void()> AcceptAction;
    std::function<void()> RejectAction;
};
} // namespace Ui::ConfirmPopup
