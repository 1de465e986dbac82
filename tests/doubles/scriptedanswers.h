// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messages.h"

#include <QStringList>

// Answers every question with `answer` and records the questions and their answers; installed for its lifetime.
class ScriptedAnswers final : public QuestionSink
{
public:
    ScriptedAnswers() { setQuestionSink(this); }
    ~ScriptedAnswers() override { setQuestionSink(nullptr); }

    bool ask(const QString &question, const QString &yes, const QString &no) override
    {
        questions << question;
        offered << QStringList {yes, no};
        return answer;
    }

    QStringList questions;
    QList<QStringList> offered; // the two answers of each question

    bool answer = false;
};
