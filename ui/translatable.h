#pragma once

// Marks a text for the translators and gives it back unchanged: lupdate reads the mark as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt), and the widgets translate the text in
// `context` when they show it.
#define TRANSLATABLE(context, text) text
