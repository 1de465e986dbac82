// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messages.h"

#include <QStringList>

// Answers every question with `answer` and records the questions and their two answers offered;
// installed for its lifetime, and what was installed before it comes back after it.
class ScriptedAnswers final : public QuestionSink
{
public:
    ScriptedAnswers() : before(questionSink()) { setQuestionSink(this); }
    ~ScriptedAnswers() override { setQuestionSink(before); }

    bool ask(const QString &question, const QString &yes, const QString &no) override
    {
        questions << question;
        offered << QStringList {yes, no};
        return answer;
    }

    QStringList questions;
    QList<QStringList> offered;
    bool answer = false;

private:
    QuestionSink *before;
};

// The real question box for its lifetime, for a test that answers the box itself.
class RealQuestionBox final
{
public:
    RealQuestionBox() : before(questionSink()) { setQuestionSink(nullptr); }
    ~RealQuestionBox() { setQuestionSink(before); }

private:
    QuestionSink *before;
};
