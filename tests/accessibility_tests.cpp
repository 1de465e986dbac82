// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/silentmessages.h"
#include "support/workingfolder.h"

#include "shell/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Pictures kept for drawing the cave view, never shown on their own.
const QStringList NeverShown = {QStringLiteral("Image6"), QStringLiteral("Image7")};

// Panels and the radio group only hold controls; a screen reader names what is inside them.
bool isContainer(const QWidget *widget)
{
    const QMetaObject *kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
           || qobject_cast<const QGroupBox *>(widget);
}

// A button's caption or a label's text names it; a label that shows a picture has no text.
bool showsTextOfItsOwn(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull();
    return false;
}

// The controls of the form, from its containers down, without the parts inside a control.
QList<QWidget *> controlsIn(QWidget *container)
{
    QList<QWidget *> controls;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isContainer(child))
            controls += controlsIn(child);
        else
            controls << child;
    }
    return controls;
}

class AccessibilityTest : public ::testing::Test
{
protected:
    AccessibilityTest() { resetGameState(); }
    ~AccessibilityTest() override { resetGameState(); }

    WorkingFolder folder;
    SilentMessages messages;
    TForm1 form;
};

} // namespace

// Every control of the window that shows no text of its own carries a name a screen reader can say.
TEST_F(AccessibilityTest, EveryControlWithoutTextHasAName)
{
    const QList<QWidget *> controls = controlsIn(form.centralWidget());
    ASSERT_GT(controls.size(), 100);
    QStringList unnamed;
    for (QWidget *control : controls) {
        if (!showsTextOfItsOwn(control) && !NeverShown.contains(control->objectName())
            && control->accessibleName().isEmpty())
            unnamed << control->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
}

// The arrows are named by their direction, and each numbered field and colour panel by its own
// number, the fifth colour panel (Panel10) by group 5.
TEST_F(AccessibilityTest, NumberedAndArrowControlsSayWhatTheyAre)
{
    const std::pair<const char *, const char *> cases[] = {
        {"BitBtnUp", "Hore"},
        {"BitBtnLeft", "Vľavo"},
        {"BitBtnRight", "Vpravo"},
        {"BitBtnDown", "Dole"},
        {"Edit1", "Kód 1"},
        {"Edit30", "Kód 30"},
        {"Edit32", "Názov 1. skupiny"},
        {"Edit37", "Názov 6. skupiny"},
        {"Panel7", "Farba 4. skupiny"},
        {"Panel10", "Farba 5. skupiny"},
        {"ComboBox1", "Skupina"},
        {"MaskE1", "Heslo"},
    };
    for (const auto &[name, spoken] : cases) {
        QWidget *control = form.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(spoken)) << name;
    }
}

// Every control that the Tab key can reach looks different with the focus than without it, however
// the focus came: the default buttons ("Vstup", "Vstúpiť", "Nabiť batérie") and the colour panels too.
TEST_F(AccessibilityTest, EveryFocusableControlShowsTheFocus)
{
    const char *screens[] = {"Panel3", "Panel1", "Panel2", "Panel8"};
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QStringList unmarked;
    int checked = 0;
    for (const char *screen : screens) {
        for (const char *other : screens) {
            QWidget *panel = form.findChild<QWidget *>(QString::fromLatin1(other));
            panel->setVisible(panel->objectName() == QLatin1String(screen));
            panel->setEnabled(panel->isVisible());
        }
        for (QWidget *control : controlsIn(form.findChild<QWidget *>(QString::fromLatin1(screen)))) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible())
                continue;
            control->clearFocus();
            const QImage without = control->grab().toImage();
            control->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
            if (control->grab().toImage() == without)
                unmarked << control->objectName() + u'/' + control->metaObject()->className();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(u' ').toStdString();
}
