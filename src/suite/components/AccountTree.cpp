/*
 * Shows the accounts as a tree in a modal window and hands back the code of the chosen one. One
 * pass over the sorted rows builds the tree, with a hash from code to node to find each parent. A
 * node's Data decides whether it can be chosen: the OK button, the double click and the result all
 * go by it.
 */
#include "suite/components/AccountTree.h"

#include <QHash>

#include "platform/ui/TreeView.h"
#include "suite/components/Dialog.h"

namespace tessor::suite {
namespace {

constexpr QSize kTreeBody{360, 400};
constexpr int kCurrentAccount = 3;

// Follows the SELECT list in ShowTree, since the row values are indexed by it.
enum AccountColumn { kCode, kParent, kName, kBookable };

}  // namespace

AccountTree::AccountTree(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("ShowTree", &AccountTree::ShowTree);
}

QString AccountTree::ShowTree(const Variant& request) {
    Workplace& place = *workplace_;
    const QString current = request[kCurrentAccount].ToTextOrEmpty();
    const Scoped<TSuiteDialog> window(nullptr, place, place.Say("会计科目信息查询", "Accounts"), kTreeBody);
    auto* tree = window->pnlBody->Add<TTreeView>("tvAccounts", {}, alClient);

    // An account's code begins with its parent's, so this order brings parents first. Only an account that
    // can be booked to carries its code.
    QHash<QString, TTreeNode*> nodes;
    for (const Variant& row :
         place.Select("SELECT MA001, MA002, MA003, MA008 FROM ACTMA ORDER BY MA001").Rows) {
        const QString code = row[kCode].ToText();
        TTreeNode& node =
            tree->Add(nodes.value(row[kParent].ToText()), code + "  " + place.Shown(row[kName].ToText()));
        if (row[kBookable].ToText() == "Y")
            node.Data = code;
        nodes.insert(code, &node);
    }

    const auto chosen = [tree] { return tree->Selected() ? tree->Selected()->Data.toString() : QString(); };
    tree->OnChange = [&](QObject*) { window->btnOK->SetEnabled(!chosen().isEmpty()); };
    // mrNone keeps the window open when the account cannot be booked to.
    tree->OnDblClick = [&](QObject*) { window->SetModalResult(chosen().isEmpty() ? mrNone : mrOk); };
    tree->FullExpand();
    tree->SetSelected(nodes.value(current, nodes.isEmpty() ? nullptr : tree->Nodes().front()));
    // Called by hand so that btnOK fits the first selection, also when the table is empty and
    // nothing is selected.
    tree->OnChange(tree);
    return window->ShowModal() == mrOk ? chosen() : current;
}

}  // namespace tessor::suite
