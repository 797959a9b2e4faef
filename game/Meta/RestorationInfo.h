#pragma once

namespace Meta
{
// Reserved for a currency restoration service; nothing makes or reads one yet.
class RestorationInfo
{
};
} // namespace Meta
