// A provider over a table in memory, keyed by its column KEY.
#pragma once

#include <map>
#include <memory>

#include "platform/core/Automation.h"
#include "platform/data/Provider.h"

namespace tessor {

// Rows is the stored table, while pending_ is what one reader has still to fetch. There is a
// single pending_, so opening again starts the reading over for everyone who uses this provider.
class MemoryProvider : public Dispatch {
public:
    MemoryProvider() {
        // The prefix stays in force for later opens until another request replaces it, so it has
        // to be sent before the open that it should filter.
        Publish(provider::kDataRequest, [this](const QString&, const QString& prefix) { prefix_ = prefix; });
        Publish(provider::kOpen, [this](const QString&, int size) {
            // Reading works on a copy, so changes applied between two packets do not alter what
            // the reader still gets.
            pending_ = Rows;
            std::erase_if(pending_, [&](const auto& row) { return !row.first.startsWith(prefix_); });
            return NextPacket(size);
        });
        Publish(provider::kNextPacket, [this](const QString&, int size) { return NextPacket(size); });
        Publish(provider::kClose, [this](const QString&) { ++Closes; });
        Publish(provider::kApplyChanges, [this](const QString&, const Variant& log) { return Apply(log); });
    }

    void Fill(int count) {
        for (int i = 1; i <= count; ++i) {
            // Zero padding makes the map's text order agree with the numbers: K00002 comes before
            // K00010.
            const QString key = QString("K%1").arg(i, 5, 10, QChar('0'));
            Rows[key] = {
                {"KEY", key}, {"NAME", QString("名称%1").arg(i)}, {"QTY", i % 7}, {"HIDDEN", "kept"}};
        }
    }

    TFieldDefs Columns{
        {"KEY", ftString, 10}, {"NAME", ftString, 20}, {"QTY", ftInteger}, {"HIDDEN", ftString, 5}};
    std::map<QString, ColumnValues> Rows;
    // Holds the last log received, also when it was refused.
    std::vector<RowChange> LastLog;
    int Closes = 0;

private:
    // A size of 0 means all rows. Five rows read with size 2 come as 2, 2 and 1, and the flag for
    // more is false with the last of them, so no empty packet follows.
    Variant NextPacket(int size) {
        PacketWriter packet(Columns);
        for (int count = 0; !pending_.empty() && (size == 0 || count < size); ++count) {
            for (const TFieldDef& column : Columns) {
                packet.Add(pending_.begin()->second.value(column.Name));
            }
            pending_.erase(pending_.begin());
        }
        return packet.Finish(!pending_.empty());
    }

    Variant Apply(const Variant& log) {
        LastLog = DecodeChanges(log);
        // Changes are made to a copy that replaces Rows only if there is no error at all, so a log
        // is applied whole or not at all.
        auto rows = Rows;
        std::vector<RowError> errors;
        for (int i = 0; i < std::ssize(LastLog); ++i) {
            const RowChange& change = LastLog[i];
            ColumnValues row;
            if (change.Kind != ukInsert) {
                // Taking the row out serves all cases: a deletion leaves it out, and a
                // modification puts it back, possibly under a new key.
                auto stored = rows.extract(change.Old["KEY"].ToText());
                if (!stored ||
                    stored.mapped()["NAME"].ToTextOrEmpty() != change.Old["NAME"].ToTextOrEmpty()) {
                    errors.push_back({i, "changed by someone else"});
                    continue;
                }
                row = stored.mapped();
            }
            // New values go over the stored ones, so columns that the log does not mention, such
            // as HIDDEN, keep their contents.
            row.insert(change.New);
            if (change.Kind != ukDelete && !rows.emplace(row["KEY"].ToText(), row).second) {
                errors.push_back({i, "duplicate key", "KEY", 7});
            }
        }
        if (errors.empty()) {
            Rows = rows;
        }
        return EncodeErrors(errors);
    }

    QString prefix_;
    std::map<QString, ColumnValues> pending_;
};

class MemoryServer : public TCustomRemoteServer {
public:
    using TCustomRemoteServer::TCustomRemoteServer;

    bool Connected() const override { return !Gone; }
    // Setting Gone makes both the state and the access fail, as if the connection were lost; the
    // provider and its rows remain for when it is reset.
    Variant AppServer() override {
        if (Gone) {
            throw Exception("The server has gone");
        }
        return Provider;
    }

    std::shared_ptr<MemoryProvider> Provider = std::make_shared<MemoryProvider>();
    bool Gone = false;
};

}  // namespace tessor
