// libFuzzer entry point: any bytes, read as UTF-8, through both settings readers.

#include "fuzz/SettingsInvariants.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString problem = settingsfuzz::CheckSettingsBytes(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "settings reader: %s\n", problem.toUtf8().constData());
        std::abort();
    }
    return 0;
}
