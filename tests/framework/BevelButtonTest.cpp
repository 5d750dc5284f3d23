/*
 * Tests a bevel button placed in a host window, and pictures loaded from a file or from resources.
 * The button's pressed look follows only SetValue, while a real mouse click runs Action with the
 * button's index. SetIcon keeps the very shared picture it is given. Every lookup of a picture
 * that does not exist returns null.
 */
#include "support/HostWindow.h"
#include "support/Text.h"

#include "framework/BevelButton.h"
#include "framework/BevelButtonWidget.h"
#include "framework/Picture.h"
#include "framework/TestingWidgets.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace fw;

namespace {

class BevelButtons : public fwtest::HostWindowTest {};

TEST_F(BevelButtons, PressedStateIsSetFromCodeAndAClickRunsTheAction)
{
    // Index 2 makes the button a member of a control array, and the handler checks that it is
    // passed that index.
    auto& button = window->Put<BevelButton>("noppa", 2);
    button.SetBounds(10, 10, 60, 60);
    int actions = 0;
    button.Action = [&](BevelButton& b) {
        ++actions;
        EXPECT_EQ(b.Index(), 2);
    };

    EXPECT_FALSE(button.Value());
    button.SetValue(true);
    EXPECT_TRUE(button.Value());
    EXPECT_TRUE(fw::testing::ButtonOf(button)->Pressed());
    // A value set from code runs no Action, so the count stays 0 until the click.
    EXPECT_EQ(actions, 0);

    window->Show();
    ASSERT_TRUE(fw::testing::ButtonOf(button)->isVisible());
    QTest::mouseClick(fw::testing::ButtonOf(button), Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    // The pressed look belongs to the program: a click leaves it alone.
    EXPECT_TRUE(button.Value());
    button.SetValue(false);
    EXPECT_FALSE(button.Value());
}

TEST_F(BevelButtons, TheIconIsTheVeryPictureGiven)
{
    // Die faces are loaded once and shared; a button must not copy them.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("face.png");
    ASSERT_TRUE(image.save(path));
    const PicturePtr face = Picture::FromFile(path);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Size(), QSize(8, 8));

    auto& button = window->Put<BevelButton>("noppa", 0);
    button.SetIcon(face);
    // Raw pointers are compared rather than pictures, so the button must hold the same shared
    // object.
    EXPECT_EQ(button.Icon().get(), face.get());
    button.SetIcon(nullptr);
    EXPECT_EQ(button.Icon(), nullptr);
}

TEST(Pictures, MissingOnesAreNull)
{
    EXPECT_EQ(Picture::FromResources("no-such-picture"), nullptr);
    EXPECT_EQ(Picture::FromResources(""), nullptr);
    EXPECT_EQ(Picture::FromFile("/nonexistent/face.png"), nullptr);
}

} // namespace
