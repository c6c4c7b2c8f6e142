/*
 * Shows a read-only window with the help for a program and, where there is one, for the field the
 * user is in. HelpText gathers the topics from the module's file, and ShowHelp puts the joined
 * text in a memo and waits until the window closes.
 */
#include "suite/shell/Help.h"

#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Edits.h"
#include "suite/components/Dialog.h"

namespace tessor::suite {

namespace {

constexpr QSize kHelpBody{520, 340};

QString HelpText(const Workplace& place, const QString& module, const QString& context) {
    QStringList topics;
    // The module becomes part of a path, so anything but a plain file name gets the fallback text.
    if (IsPlainFileName(module)) {
        const TIniFile file(place.Home() + "/Help/" + module + ".ini");
        const QString program = context.left(4);
        // From the special to the general: context 12340567 looks up 1234.567, then 1234, then
        // Keys. The fifth digit is skipped.
        for (const QString& key : {program + '.' + context.mid(5), program, QString("Keys")})
            topics << file.ReadString(place.TextSection(), key).replace('|', "\r\n");
    }
    topics.removeAll({});
    return topics.isEmpty() ? place.Say("本作业没有帮助信息。", "There is no help for this program.")
                            : place.Shown(topics.join("\r\n\r\n"));
}

}  // namespace

void ShowHelp(const Workplace& workplace, const QString& module, const QString& context) {
    const Scoped<TSuiteDialog> window(nullptr, workplace, workplace.Say("帮助", "Help"), kHelpBody);
    window->KeepOnlyCloseButton();
    auto* memo = window->pnlBody->Add<TMemo>("mmoHelp", {}, alClient);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    memo->WantReturns = false;
    memo->SetText(HelpText(workplace, module, context));
    window->ShowModal();
}

}  // namespace tessor::suite
