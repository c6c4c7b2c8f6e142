/*
 * Tests how an edit control follows a field through a data source and a field link. The data set
 * notifies the link, which loads the text into Editor; typing goes the other way and is written to
 * the field when the data set moves or UpdateRecord is called. Loads counts the notifications,
 * which lets a test tell one refresh from many.
 */
#include "DataFixture.h"
#include "platform/data/DataSource.h"

namespace tessor {
namespace {

// The least of an edit control.
struct Editor {
    // The handlers are set before the source and field, so that the first notification already
    // finds them. They capture this, so an Editor must stay where it was built.
    Editor(TDataSource* source, const QString& field) {
        Link.OnDataChange = [this](QObject*) {
            Text = Link.Field() ? Link.Field()->Text() : "-";
            ++Loads;
        };
        Link.OnUpdateData = [this](QObject*) { Link.Field()->SetText(Text); };
        Link.SetDataSource(source);
        Link.SetFieldName(field);
    }

    // The text changes only if the link allows an edit; Modified then marks it as waiting to be
    // written.
    void Type(const QString& text) {
        if (Link.Edit()) {
            Text = text;
            Link.Modified();
        }
    }

    TFieldDataLink Link{nullptr};
    QString Text;
    int Loads = 0;
};

// The editor is built before the constructor body runs, so it starts on a source without a data
// set. It is destroyed before the module that owns the source.
class DataLink : public DataFixture {
protected:
    DataLink() { source->SetDataSet(data); }

    TDataSource* source = Create<TDataSource>(module.get());
    Editor editor{source, "NAME"};
};

TEST_F(DataLink, ShowsTheCurrentRecordAndWritesBeforeAMove) {
    Open(2);
    EXPECT_EQ(editor.Text, "名称1");
    editor.Type("typed");
    qty->SetAsInteger(3);
    name->SetDisplayWidth(4);
    {
        const ControlsDisabled quiet(data);
        key->SetVisible(false);
    }
    EXPECT_EQ(editor.Text, "typed") << "neither other fields nor the layout disturb typing";
    // The move first writes the waiting text into NAME and posts the record.
    data->Next();
    EXPECT_EQ(editor.Text, "名称2");
    EXPECT_EQ(Column(name), "typed 名称2");
    editor.Type("dropped");
    data->Cancel();
    EXPECT_EQ(editor.Text, "名称2");
    data->Close();
    EXPECT_EQ(editor.Text, "-");
}

TEST_F(DataLink, ARefusedValueStopsTheMoveAndStaysInTheControl) {
    Open(2);
    name->OnValidate = [](TField*) { Abort(); };
    editor.Type("bad");
    EXPECT_THROW(data->Next(), EAbort);
    EXPECT_EQ(data->RecNo(), 1);
    EXPECT_EQ(editor.Text, "bad");
    EXPECT_THROW(editor.Link.UpdateRecord(), EAbort);
    // Drops the refused text and reloads the field. The validator is still set, but with nothing
    // left to write the next move succeeds.
    editor.Link.Reset();
    EXPECT_EQ(editor.Text, "名称1");
    data->Next();
}

TEST_F(DataLink, ReadOnlyAtAnyLevelStartsNoEdit) {
    Open(1);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { editor.Link.SetReadOnly(on); }, [&](bool on) { name->SetReadOnly(on); },
        [&](bool on) { data->ReadOnly = on; }, [&](bool on) { source->AutoEdit = !on; }};
    // Each lock is released before the next is tried, so every one must block typing by itself.
    for (const auto& lock : switches) {
        lock(true);
        editor.Type("x");
        EXPECT_EQ(data->State(), dsBrowse);
        lock(false);
    }
}

TEST_F(DataLink, DisabledControlsCatchUpOnce) {
    Open(50);
    const int loads = editor.Loads;
    {
        const ControlsDisabled outer(data);
        const ControlsDisabled inner(data);
        while (!data->Eof()) {
            data->Next();
        }
    }
    EXPECT_EQ(editor.Text, "名称50");
    // Fifty calls of Next cause a single load, made when the outer guard ends and not when the
    // inner one does.
    EXPECT_EQ(editor.Loads, loads + 1);
}

TEST_F(DataLink, OutlivesItsFieldDataSetAndSource) {
    Open(1);
    Editor other(source, "KEY");
    // From here the objects go one at a time, field, data set and source, and the links must let
    // go of each.
    name->Free();
    EXPECT_EQ(editor.Text, "-");
    data->Free();
    EXPECT_EQ(other.Text, "-");
    EXPECT_EQ(source->DataSet(), nullptr);
    source->Free();
    EXPECT_EQ(other.Link.DataSource(), nullptr);
}

}  // namespace
}  // namespace tessor
