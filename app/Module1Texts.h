#pragma once
// The program's localised texts. Each reads the text table afresh on every call, so a text is
// as current as its last read; the language "" means the user's language.

#include <QString>

namespace Module1 {

#define MODULE1_TEXT(name, fallback) QString name(const QString& language = QString());
#include "app/Module1Texts.inc"
#undef MODULE1_TEXT

} // namespace Module1
