#include "CustomTools/TutorialUI/MessageView.h"

namespace CustomTools::TutorialUI
{
bool MessageView::IsLong(const std::string& message)
{
    // UTF-8 to UTF-16 length: every code point counts one unit, those above the basic plane two.
    size_t units = 0;
    for (unsigned char byte : message)
    {
        if ((byte & 0xC0u) != 0x80u)
        {
            units += byte >= 0xF0u ? 2 : 1;
        }
    }
    return units > kLongMessageLength;
}

void MessageViewExtensions::Show(const std::vector<MessageView*>& views, const std::string& message)
{
    for (auto* view : views)
    {
        view->Show(message);
    }
}
} // namespace CustomTools::TutorialUI
