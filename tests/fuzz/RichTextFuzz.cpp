// Rich text of labels: tags for sprites, colours and materials. It never throws; a bad tag is literal text.
#include "FuzzInput.h"
#include "engine/Ui/RichTextParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    const auto runs = Engine::RichTextParser::Parse(Fuzz::Text(data, size));
    (void)Engine::RichTextParser::PlainText(runs);
    (void)Engine::RichTextParser::Literal(Fuzz::Text(data, size));
    return 0;
}
