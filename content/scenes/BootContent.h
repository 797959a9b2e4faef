#pragma once

namespace Content
{
// Registers the start-up content: the scenes "Bootstrap" (first in the build), the two loading screens and the
// menu, the built-in "EventSystem" template, the "AudioService" template and the text resources.
void RegisterBootContent();
} // namespace Content
