#pragma once

namespace Content
{
// Registers the built-in template of the simulated ads' full-screen "ad playing" card.
void RegisterAdPlayingCardTemplate();
} // namespace Content
