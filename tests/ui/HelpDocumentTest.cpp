#include "PdfText.h"

#include "app/Module1Texts.h"
#include "framework/FolderItem.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

/// Compares texts as a reader sees them: ligatures spelt out, line breaks and blanks ignored.
QString comparable(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.normalized(QString::NormalizationForm_KC).remove(blanks);
}

QString (*const kCategoryTitles[])(const QString&) = {
    Module1::kOtsiYkkoset, Module1::kOtsiKakkoset, Module1::kOtsiKolmoset, Module1::kOtsiNeloset,
    Module1::kOtsiViitoset, Module1::kOtsiKuutoset, Module1::kOtsiBonus, Module1::kOtsiYlakerta,
    Module1::kOtsiPari, Module1::kOtsi2Paria, Module1::kOtsiKolmiluku, Module1::kOtsiNeliluku,
    Module1::kOtsiPSuora, Module1::kOtsiSSuora, Module1::kOtsiMokki, Module1::kOtsiSattuma,
    Module1::kOtsiZorvo, Module1::kOtsiYhteensa,
};

} // namespace

class HelpDocumentTest : public ::testing::TestWithParam<const char*> {};

// The build sets the help documents into the resource folder beside the program, where the Help
// command looks for them under the name the text table gives for the language.
TEST_P(HelpDocumentTest, IsAPdfInTheResourceFolderNamingEveryCategoryOfItsLanguage)
{
    const QString language = QString::fromLatin1(GetParam());
    const std::optional<fw::FolderItem> resources = fw::FolderItem::ResourceFolder();
    ASSERT_TRUE(resources.has_value());
    const std::optional<fw::FolderItem> document = resources->Child(Module1::kOhjeTiedostonNimi(language));
    ASSERT_TRUE(document.has_value());
    SCOPED_TRACE(document->NativePath().toStdString());
    ASSERT_TRUE(document->Exists());

    QFile file(document->NativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QString why;
    EXPECT_TRUE(pdftest::LooksLikePdf(bytes, &why)) << why.toStdString();

    const QString text = comparable(pdftest::DrawnText(bytes));
    ASSERT_FALSE(text.isEmpty());
    for (const auto title : kCategoryTitles) {
        const QString name = title(language);
        EXPECT_TRUE(text.contains(comparable(name))) << name.toStdString();
    }
    // The other language's own words are not there: each document speaks one language.
    const QString other = language == QLatin1String("fi") ? QStringLiteral("en") : QStringLiteral("fi");
    for (const auto title : {Module1::kOtsiYkkoset, Module1::kOtsiMokki, Module1::kOtsiSattuma})
        EXPECT_FALSE(text.contains(comparable(title(other)))) << title(other).toStdString();
    // Where the settings live is part of the help.
    EXPECT_TRUE(text.contains(QStringLiteral("~/.config/ZorvonPrefTiedosto")));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpDocumentTest, ::testing::Values("en", "fi"));
