// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messages.h"

#include <QStringList>

// Answers every question with `answer` and records the questions; installed for its lifetime.
class ScriptedAnswers final : public QuestionSink
{
public:
    ScriptedAnswers() { setQuestionSink(this); }
    ~ScriptedAnswers() override { setQuestionSink(nullptr); }

    bool ask(const QString &question, const QString &, const QString &) override
    {
        questions << question;
        return answer;
    }

    QStringList questions;
    bool answer = false;
};
