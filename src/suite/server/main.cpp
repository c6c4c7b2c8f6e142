// tessor-server: the application server as a process of its own, for any number of clients.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxy>
#include <iostream>

#include "platform/core/Errors.h"
#include "platform/core/Wording.h"
#include "suite/server/Installation.h"
#include "suite/server/ServerClasses.h"
#include "suite/server/SocketServer.h"

namespace tessor::suite {

namespace {

// Checks all options before it touches the installation folder, so a mistyped address or port
// creates nothing. Failures leave as exceptions, which main turns into a message and an exit code.
int Run(const QCoreApplication& application) {
    QCommandLineParser options;
    options.setApplicationDescription("The application server. It has no passwords and no encryption.");
    options.addHelpOption();
    options.addOptions({
        {"home", "The installation folder; made on first use.", "DIR", DefaultHome()},
        {"listen", "The address to listen on (127.0.0.2).", "ADDRESS", "127.0.0.2"},
        {"port", "The port to listen on (2110); 0 takes any free one.", "N", "2110"},
    });
    // Ends the process itself after --help or an unknown option.
    options.process(application);
    if (!options.positionalArguments().isEmpty())
        throw Exception(QString("Unexpected argument '%1'.").arg(options.positionalArguments().first()));

    const QHostAddress address(options.value("listen"));
    // Only a literal address is parsed and no name is looked up, so a host name ends here too.
    if (address.isNull())
        throw Exception(QString("'%1' is not an IP address.").arg(options.value("listen")));
    bool isPort = false;
    // The conversion also fails on a negative number or one above 65535.
    const quint16 port = options.value("port").toUShort(&isPort);
    if (!isPort)
        throw Exception(QString("'%1' is not a port number.").arg(options.value("port")));

    // Each connection speaks its client's language; the process's own is for the lines it writes here.
    SetTextLanguage(Language::English);
    EnsureInstallation(options.value("home"));
    // Declared before the server, so it is destroyed after it and exists for as long as
    // connections are accepted.
    const ServerClasses classes(options.value("home"));
    SocketServer server;
    server.setProxy(QNetworkProxy::NoProxy);
    if (!server.listen(address, port))
        throw Exception(QString("Cannot listen on %1:%2: %3.")
                            .arg(address.toString())
                            .arg(port)
                            .arg(server.errorString()));
    // Prints the port actually bound, which differs from the option when that was 0. The flush
    // lets a program reading through a pipe see the line at once.
    std::cout << "Listening on " << qPrintable(address.toString()) << ':' << server.serverPort() << std::endl;
    return QCoreApplication::exec();
}

}  // namespace

}  // namespace tessor::suite

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return tessor::suite::Run(application);
    } catch (const std::exception& error) {
        std::cerr << "tessor-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
