// The floor of the measurements: the least that shows table PKVMB of the given database in a Qt window.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTableView>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(QApplication::arguments().value(1));
    if (!database.open())
        return EXIT_FAILURE;

    QSqlTableModel model;
    model.setTable("PKVMB");
    if (!model.select())
        return EXIT_FAILURE;
    QTableView view;
    view.setModel(&model);
    view.resize(590, 600);
    view.show();
    return QApplication::exec();
}
