/*
 * Turns change logs and error lists into cells inside one narrow Variant, and back. Each list
 * starts with its count, and the fields follow in a fixed order without names or markers, so an
 * encoder and its decoder must be changed together. Both decoders go through ReadAll, which checks
 * the whole text and leaves the reading of one item to the lambda that it is given.
 */
#include "platform/data/Provider.h"

#include "platform/data/Cells.h"

namespace tessor {

namespace {

void AppendValues(QByteArray& bytes, const ColumnValues& values) {
    AppendIntegerCell(bytes, values.size());
    for (auto value = values.begin(); value != values.end(); ++value) {
        AppendTextCell(bytes, value.key());
        AppendCell(bytes, *value);
    }
}

ColumnValues ReadValues(CellReader& reader) {
    ColumnValues values;
    for (int left = reader.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, because C++ leaves open in which order a call's
        // arguments are evaluated, and both reads advance the same reader.
        const QString name = reader.Read().ToText();
        values.insert(name, reader.Read());
    }
    return values;
}

template <class Item, class ReadItem>
std::vector<Item> ReadAll(const Variant& encoded, ReadItem readItem) {
    if (encoded.Type() != Variant::Kind::Narrow) {
        CellReader::Fail();
    }
    const QByteArray bytes = encoded.ToNarrow();
    CellReader reader(bytes);
    std::vector<Item> items;
    for (int left = reader.ReadCount(); left > 0; --left) {
        items.push_back(readItem(reader));
    }
    // Bytes left over after the counted items are refused, so that too low a count cannot pass for
    // a shorter list.
    if (!reader.AtEnd()) {
        CellReader::Fail();
    }
    return items;
}

}  // namespace

Variant EncodeChanges(const std::vector<RowChange>& changes) {
    QByteArray bytes;
    AppendIntegerCell(bytes, static_cast<qint64>(changes.size()));
    for (const RowChange& change : changes) {
        AppendIntegerCell(bytes, change.Kind);
        AppendValues(bytes, change.Old);
        AppendValues(bytes, change.New);
    }
    return Variant::Narrow(bytes);
}

std::vector<RowChange> DecodeChanges(const Variant& encoded) {
    return ReadAll<RowChange>(encoded, [](CellReader& reader) {
        const int kind = reader.Read().ToInt();
        // Checked before the cast to the enumeration: 0, 1 and 2 are the valid kinds.
        if (kind < ukModify || kind > ukDelete) {
            CellReader::Fail();
        }
        // Braces evaluate their initializers from left to right, so Old is read before New, in the
        // order of encoding.
        return RowChange{TUpdateKind(kind), ReadValues(reader), ReadValues(reader)};
    });
}

Variant EncodeErrors(const std::vector<RowError>& errors) {
    QByteArray bytes;
    AppendIntegerCell(bytes, static_cast<qint64>(errors.size()));
    for (const RowError& error : errors) {
        AppendIntegerCell(bytes, error.Change);
        AppendTextCell(bytes, error.Message);
        AppendTextCell(bytes, error.Context);
        AppendIntegerCell(bytes, error.PreviousError);
    }
    return Variant::Narrow(bytes);
}

std::vector<RowError> DecodeErrors(const Variant& encoded) {
    return ReadAll<RowError>(encoded, [](CellReader& reader) {
        return RowError{reader.Read().ToInt(), reader.Read().ToText(), reader.Read().ToText(),
                        reader.Read().ToInt()};
    });
}

}  // namespace tessor
