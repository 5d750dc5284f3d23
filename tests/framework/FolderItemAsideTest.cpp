/*
 * Tests FolderItem's operations that move or copy an item to a free name beside it, find an
 * identical copy, read bytes with a size limit, and replace contents. A fixture gives each test a
 * temporary folder and a FolderItem for it. Tests write files with helpers, call methods on
 * children, then check the resulting names, bytes and folder entries. Free names run as the base
 * name, then "-2", "-3" and so on, stepping over any name taken by a file or folder. Failures must
 * report the C library's text for the errno code, and the FullDisk helper limits file growth for
 * the span of a block.
 */
#include "support/FullDisk.h"
#include "support/Files.h"
#include "support/Text.h"

#include "framework/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>


using namespace fw;

namespace {

// Turns an errno code into the C library's message text in the local encoding, the words the
// tested methods must put in their error string.
QString systemWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class FolderItemsAside : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before folder takes its path.
    FolderItem folder{dir.path()};
};

TEST_F(FolderItemsAside, EachItemMovedAsideGetsAFreeNameAndNothingEarlierIsReplaced)
{
    const FolderItem settings = *folder.Child("settings");
    // "settings.bad-3" is taken before any move, so the three moves get "settings.bad",
    // "settings.bad-2" and then "settings.bad-4".
    writeFile(dir.filePath("settings.bad-3"), "there before");
    const struct { const char* content; const char* keptAs; } cases[] = {
        {"first", "settings.bad"}, {"second", "settings.bad-2"}, {"third", "settings.bad-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        writeFile(settings.NativePath(), c.content);
        QString error;
        const std::optional<FolderItem> kept = settings.MoveAside("settings.bad", &error);
        ASSERT_TRUE(kept.has_value()) << error.toStdString();
        EXPECT_EQ(kept->Name(), QString::fromLatin1(c.keptAs));
        EXPECT_EQ(readFile(kept->NativePath()), QByteArray(c.content));
        // A move leaves nothing under the original name, so the next case writes the file afresh.
        EXPECT_FALSE(settings.Exists());
    }
    EXPECT_EQ(readFile(dir.filePath("settings.bad")), QByteArray("first"));
    EXPECT_EQ(readFile(dir.filePath("settings.bad-3")), QByteArray("there before"));
    EXPECT_EQ(entries(), (QStringList{"settings.bad", "settings.bad-2", "settings.bad-3", "settings.bad-4"}));
}

TEST_F(FolderItemsAside, AFolderMovesAsideWholeAndTakenFolderNamesAreSteppedOver)
{
    QDir(dir.path()).mkpath("settings");
    writeFile(dir.filePath("settings/inside"), "kept");
    QDir(dir.path()).mkpath("settings.bad");  // an empty folder: a plain rename would replace it
    const std::optional<FolderItem> kept = folder.Child("settings")->MoveAside("settings.bad");
    ASSERT_TRUE(kept.has_value());
    // The empty folder takes the bare name, so the moved folder gets "-2" and keeps its contents.
    EXPECT_EQ(kept->Name(), QStringLiteral("settings.bad-2"));
    EXPECT_EQ(readFile(dir.filePath("settings.bad-2/inside")), QByteArray("kept"));
    EXPECT_TRUE(QDir(dir.filePath("settings.bad")).isEmpty());
}

TEST_F(FolderItemsAside, MoveToNeverReplacesAndSaysWhy)
{
    writeFile(dir.filePath("from"), "from");
    writeFile(dir.filePath("to"), "to");
    QString error;
    EXPECT_FALSE(folder.Child("from")->MoveTo(*folder.Child("to"), &error));
    // A taken destination fails with EEXIST's text and leaves both files as they were.
    EXPECT_EQ(error, systemWords(EEXIST));
    EXPECT_EQ(readFile(dir.filePath("from")), QByteArray("from"));
    EXPECT_EQ(readFile(dir.filePath("to")), QByteArray("to"));

    // Moving aside an item that does not exist fails with ENOENT's text.
    EXPECT_FALSE(folder.Child("missing")->MoveAside("missing.bad", &error));
    EXPECT_EQ(error, systemWords(ENOENT));
}

TEST_F(FolderItemsAside, ReadAllSaysWhyInTheSystemsWords)
{
    QDir(dir.path()).mkdir("folder");
    // ReadAll is given a limit of 10 bytes. The 11-byte file is one byte over and must fail with
    // EFBIG; the folder fails with EISDIR.
    writeFile(dir.filePath("large"), QByteArray(11, 'x'));
    const struct { const char* name; int code; } cases[] = {
        {"folder", EISDIR}, {"large", EFBIG}, {"missing", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_EQ(folder.Child(c.name)->ReadAll(10, &error), std::nullopt);
        EXPECT_EQ(error, systemWords(c.code));
    }
}

TEST_F(FolderItemsAside, AWriteThatRunsOutOfRoomSaysWhyAndLeavesTheOldFile)
{
    const FolderItem file = *folder.Child("settings");
    writeFile(file.NativePath(), "old");
    QString error;
    bool written = true;
    {
        // A full disk: no file may grow beyond a few bytes.
        const FullDisk full;
        // The 4096 bytes exceed what the full disk allows, so ReplaceWith must fail.
        written = file.ReplaceWith(QByteArray(4096, 'n'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(error, systemWords(EFBIG));
    EXPECT_EQ(readFile(file.NativePath()), QByteArray("old"));
    // Only "settings" is listed, so the failed write leaves no visible extra entry; hidden names
    // are not listed here.
    EXPECT_EQ(entries(), QStringList{"settings"});
}

TEST_F(FolderItemsAside, ACopyAsideGetsAFreeNameWithTheBytesGivenAndLeavesTheItem)
{
    const FolderItem settings = *folder.Child("settings");
    writeFile(settings.NativePath(), "in place");
    writeFile(dir.filePath("settings.copy-2"), "there before");
    // A folder blocks "settings.copy-3" just as the file blocks "-2", so the second copy gets
    // "-4".
    QDir(dir.path()).mkdir("settings.copy-3");
    const struct { QByteArray content; const char* keptAs; } cases[] = {
        {QByteArray("\xc4ij\xe4\r\n\0end", 10), "settings.copy"},
        {QByteArray(), "settings.copy-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keptAs);
        QString error;
        const std::optional<FolderItem> kept = settings.CopyAside(c.content, "settings.copy", &error);
        ASSERT_TRUE(kept.has_value()) << error.toStdString();
        EXPECT_EQ(kept->Name(), QString::fromLatin1(c.keptAs));
        EXPECT_EQ(readFile(kept->NativePath()), c.content);
    }
    // CopyAside writes the bytes it is given and leaves the item's own file unchanged.
    EXPECT_EQ(readFile(settings.NativePath()), QByteArray("in place"));
    EXPECT_EQ(readFile(dir.filePath("settings.copy-2")), QByteArray("there before"));
    EXPECT_EQ(entries(), (QStringList{"settings", "settings.copy", "settings.copy-2", "settings.copy-3",
                                      "settings.copy-4"}));
}

TEST_F(FolderItemsAside, AnIdenticalCopyAsideIsFoundOnlyUnderACopysNameAndWithTheSameBytes)
{
    const FolderItem settings = *folder.Child("settings");
    const QByteArray bytes("\xc4ij\xe4\r\n\0end", 10);
    writeFile(settings.NativePath(), bytes);
    EXPECT_EQ(settings.IdenticalCopyAside(bytes, "settings.copy"), std::nullopt) << "no copy yet";

    // Look-alikes that are no copy of these bytes.
    QByteArray other = bytes;
    // Same size as the item's bytes, differing only in the first byte.
    other[0] = 'A';
    writeFile(dir.filePath("settings.copy"), other); // same size, other bytes
    writeFile(dir.filePath("settings.copy-2"), bytes + "x"); // longer
    writeFile(dir.filePath("settings.copy-3"), bytes.left(9)); // shorter
    writeFile(dir.filePath("settings.copy-07"), bytes); // no name CopyAside gives
    writeFile(dir.filePath("settings.copyx"), bytes);
    writeFile(dir.filePath("settings.copy.AbCdEf"), bytes); // a passing name
    QDir(dir.path()).mkdir("settings.copy-4");
    // A symbolic link pointing at the item.
    ASSERT_TRUE(QFile::link(settings.NativePath(), dir.filePath("settings.copy-5"))); // a link
    // A hard link is the item's own file under a second name, not a copy of it.
    ASSERT_EQ(::link(QFile::encodeName(settings.NativePath()).constData(),
                     QFile::encodeName(dir.filePath("settings.copy-6")).constData()), 0)
        << "the item itself under another name";
    // None of these look-alikes counts as an identical copy.
    EXPECT_EQ(settings.IdenticalCopyAside(bytes, "settings.copy"), std::nullopt);

    // Real copies, with a gap below them; the lowest number is named.
    writeFile(dir.filePath("settings.copy-12"), bytes);
    writeFile(dir.filePath("settings.copy-9"), bytes);
    const std::optional<FolderItem> found = settings.IdenticalCopyAside(bytes, "settings.copy");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Name(), QStringLiteral("settings.copy-9"));
    // Compared with "other", the same-size file under the bare name matches. value_or is used so
    // that a miss reads as the item's own name, not as "settings.copy".
    EXPECT_EQ(settings.IdenticalCopyAside(other, "settings.copy").value_or(settings).Name(), QStringLiteral("settings.copy"));

    // A large file is compared past its first chunks, to its last byte.
    QByteArray large(3 * 1024 * 1024 + 17, 'z');
    writeFile(dir.filePath("big.copy"), large);
    EXPECT_EQ(settings.IdenticalCopyAside(large, "big.copy").value_or(settings).Name(), QStringLiteral("big.copy"));
    large[large.size() - 1] = 'y';
    EXPECT_EQ(settings.IdenticalCopyAside(large, "big.copy"), std::nullopt);
}

TEST_F(FolderItemsAside, ACopyThatRunsOutOfRoomSaysWhyAndLeavesNothingBehind)
{
    const FolderItem settings = *folder.Child("settings");
    writeFile(settings.NativePath(), "in place");
    QString error;
    std::optional<FolderItem> kept;
    {
        // A full disk: no file may grow beyond a few bytes.
        const FullDisk full;
        // The 4096 bytes exceed what the full disk allows, so CopyAside must fail and return no
        // item.
        kept = settings.CopyAside(QByteArray(4096, 'c'), "settings.copy", &error);
    }
    EXPECT_FALSE(kept.has_value());
    EXPECT_EQ(error, systemWords(EFBIG));
    // Hidden entries are listed here too, so not even a hidden partial file may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"settings"});
}

} // namespace
