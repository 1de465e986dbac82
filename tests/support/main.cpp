// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A question that no test scripted would wait for a hand in a real box: it fails the test
// instead and gets "no", the answer that loses nothing.
class UnscriptedQuestions final : public QuestionSink
{
public:
    bool ask(const QString &question, const QString &, const QString &) override
    {
        ADD_FAILURE() << "a question that the test did not script: " << question.toStdString();
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    UnscriptedQuestions unscripted;
    setQuestionSink(&unscripted);
    return RUN_ALL_TESTS();
}
