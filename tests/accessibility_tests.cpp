#include "doubles/silentmessages.h"
#include "support/workingfolder.h"

#include "shell/Unit1.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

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
