// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recordingmessages.h"
#include "doubles/scriptedanswers.h"
#include "support/workingfolder.h"

#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/sentences.h"
#include "platform/win1250.h"
#include "prepare/preparewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Preparation windows on the folder of the test, as two organisers open them side by side.
class PreparationFolder : public ::testing::Test
{
protected:
    void TearDown() override { resetGameState(); }

    static std::unique_ptr<PrepareWindow> openWindow()
    {
        auto window = std::make_unique<PrepareWindow>();
        window->show();
        return window;
    }
    static void setFirstCode(PrepareWindow &window, const QString &word)
    {
        window.findChild<QLineEdit *>(sentence::CodeFieldName.arg(1))->setText(word);
    }
    AnsiString firstCodeOnDisk() const { return folder.read(QStringLiteral("kody.txt")).split('\r').first(); }

    WorkingFolder folder;
    RecordingMessages messages;
    ScriptedAnswers answers;
};

QSpinBox *secondsOf(const PrepareWindow &window)
{
    for (QSpinBox *box : window.findChildren<QSpinBox *>()) {
        if (box->suffix() == sentence::SecondsSuffix)
            return box;
    }
    return nullptr;
}

} // namespace

// A window whose folder another window saved into meanwhile asks before it saves: "Načítať znova"
// reads the folder again into the window and writes nothing, "Prepísať" writes. A save with nothing
// changed on the disk asks nothing. (Failed before: the first window overwrote the second's files.)
TEST_F(PreparationFolder, aSaveOverAnotherWindowsSaveAsksFirst)
{
    const auto first = openWindow();
    const auto second = openWindow();
    setFirstCode(*second, QStringLiteral("druhé"));
    ASSERT_TRUE(second->save());
    EXPECT_TRUE(answers.questions.isEmpty()) << "nothing changed since the second window read the folder";

    setFirstCode(*first, QStringLiteral("prvé"));
    answers.answer = false;
    EXPECT_FALSE(first->save());
    EXPECT_EQ(answers.questions, QStringList {sentence::PrepareFilesChanged});
    EXPECT_EQ(answers.offered, QList<QStringList> {(QStringList {sentence::OverwriteFiles, sentence::ReloadFiles})})
        << "Načítať znova is the answer that loses nothing";
    EXPECT_EQ(firstCodeOnDisk(), "druh\xe9");
    EXPECT_EQ(first->game(), second->game()) << "read again";
    EXPECT_FALSE(first->hasUnsavedChanges());

    answers.questions.clear();
    setFirstCode(*first, QStringLiteral("tretie"));
    EXPECT_TRUE(first->save());
    EXPECT_TRUE(answers.questions.isEmpty()) << "the window has read what is on the disk";

    setFirstCode(*second, QStringLiteral("štvrté"));
    answers.answer = true;
    EXPECT_TRUE(second->save());
    EXPECT_EQ(answers.questions, QStringList {sentence::PrepareFilesChanged});
    EXPECT_EQ(firstCodeOnDisk(), "\x9atvrt\xe9");
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
}

// In the real question box Enter and Escape answer "Načítať znova".
TEST_F(PreparationFolder, enterAndEscapeInTheQuestionReadTheFolderAgain)
{
    const RealQuestionBox box;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        const auto window = openWindow();
        const auto other = openWindow();
        setFirstCode(*other, QStringLiteral("iné%1").arg(int(key)));
        ASSERT_TRUE(other->save());
        setFirstCode(*window, QStringLiteral("moje"));
        QStringList buttons;
        QTimer::singleShot(0, [key, &buttons] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, key);
        });
        EXPECT_FALSE(window->save());
        EXPECT_EQ(buttons, (QStringList {sentence::OverwriteFiles, sentence::ReloadFiles}));
        EXPECT_EQ(window->game(), other->game());
        EXPECT_EQ(firstCodeOnDisk(), win1250::fromUnicode(QStringLiteral("iné%1").arg(int(key))));
    }
}

// A time limit with seconds shows them and saves them back, and the game reads the same limit;
// one without seconds shows none. (Failed before: 0:45:30 was saved as 0:45:00.)
TEST_F(PreparationFolder, keepsTheSecondsOfTheTimeLimit)
{
    const struct
    {
        AnsiString limit;
        bool secondsShown;
        TDateTime read;
    } cases[] = {
        {"0:45:30\r\n", true, EncodeTime(0, 45, 30)},
        {"1:00:00\r\n", false, EncodeTime(1, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit.toStdString());
        folder.write(QStringLiteral("limit.txt"), c.limit);
        const auto window = openWindow();
        QSpinBox *seconds = secondsOf(*window);
        ASSERT_NE(seconds, nullptr);
        EXPECT_EQ(seconds->isVisible(), c.secondsShown);
        setFirstCode(*window, QStringLiteral("zmena"));
        ASSERT_TRUE(window->save());
        EXPECT_EQ(folder.read(QStringLiteral("limit.txt")), c.limit);
        EXPECT_EQ(readConfigurationFiles(currentConfiguration()).configuration.timeLimit, c.read);
    }
    folder.write(QStringLiteral("limit.txt"), "0:45:30\r\n");
    const auto window = openWindow();
    secondsOf(*window)->setValue(5);
    ASSERT_TRUE(window->save());
    EXPECT_EQ(folder.read(QStringLiteral("limit.txt")), "0:45:05\r\n");
}
