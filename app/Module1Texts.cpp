/*
 * Expands the shared text list into one lookup function per text, each asking the framework's
 * localised text table.
 */
#include "app/Module1Texts.h"

#include "framework/Localization.h"

namespace Module1 {

// Each key is "Module1." plus the function's name, so renaming an entry changes the key it is
// looked up by.
#define MODULE1_TEXT(name, fallback)                                                              \
    QString name(const QString& language)                                                         \
    {                                                                                             \
        return fw::LocalizedText(QStringLiteral("Module1." #name), QString::fromUtf16(fallback), language); \
    }
#include "app/Module1Texts.inc"
#undef MODULE1_TEXT

} // namespace Module1
