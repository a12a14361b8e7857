#pragma once
// Test double of the message interface: records every message and answers
// questions, modal dialogs and file dialogs from scripts.
#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

#include "core/messages.h"

namespace pp::test {

struct ShownMessage {
    QString text;
    QString caption;
    MsgIcon icon;
    MsgButtons buttons;
};

class ScriptedMessages : public Messages {
public:
    ScriptedMessages() { Messages::install(this); }
    ~ScriptedMessages() override { Messages::install(nullptr); }

    // Answers for the next questions, in order; with none left a question
    // is answered with `defaultAnswer`.
    std::deque<MsgResult> answers;
    MsgResult defaultAnswer = MsgResult::Ok;
    // Handlers for the next modal dialogs; each gets the dialog (already
    // populated, not shown) and returns its result. None left: Rejected.
    std::deque<std::function<int(QDialog*)>> dialogs;
    // Paths for the next save dialogs; none left: cancelled.
    std::deque<QString> savePaths;

    QList<ShownMessage> shown;
    QList<QString> dialogTitles;

    MsgResult show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons, QWidget*) override {
        shown.append({text, caption, icon, buttons});
        if (buttons == MsgButtons::Ok) return MsgResult::Ok;
        if (answers.empty()) return defaultAnswer;
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    int execDialog(QDialog* dialog) override {
        dialogTitles.append(dialog->windowTitle());
        if (dialogs.empty()) return QDialog::Rejected;
        auto handler = std::move(dialogs.front());
        dialogs.pop_front();
        const int r = handler(dialog);
        dialog->setResult(r);
        return r;
    }
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString& suffix) override {
        dialogTitles.append(title);
        if (savePaths.empty()) return QString();
        QString p = savePaths.front();
        savePaths.pop_front();
        if (!p.isEmpty() && !p.section(u'/', -1).contains(u'.')) p += u'.' + suffix;
        return p;
    }

    QStringList texts() const {
        QStringList l;
        for (const auto& m : shown) l << m.text;
        return l;
    }
    void clear() {
        shown.clear();
        dialogTitles.clear();
    }
};

}  // namespace pp::test
