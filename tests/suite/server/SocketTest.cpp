// The wire format, and what either end does when the other fails.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtEndian>
#include <csignal>
#include <random>

#include "kit/Ui.h"
#include "platform/core/Scope.h"
#include "platform/data/Provider.h"
#include "platform/remote/Wire.h"
#include "suite/server/Client.h"

namespace tessor {
namespace {

using namespace std::chrono_literals;

// The table runs 0..1 by -1..1, so six cells with a negative lower bound, and one cell alone is
// filled. The byte string is given its length of 3, since without it the NUL in the middle would
// end it after one byte. The second character of the text lies outside the Basic Multilingual
// Plane and takes two UTF-16 units.
std::vector<Variant> ValuesOfEveryKind() {
    Variant table = Variant::NewArray({{0, 1}, {-1, 1}});
    table.Put(1, -1, "格");
    return {{},
            Variant::Null(),
            true,
            -7,
            qint64(7),
            2.0,
            Variant::FromDateTime(45000.5),
            Variant::Narrow(QByteArray("\xff\0a", 3)),
            "文𠀀",
            VarArrayOf({}),
            VarArrayOf({1, VarArrayOf({""})}),
            table};
}

TEST(Wire, CarriesEveryKindOfValue) {
    const wire::Request request = wire::DecodeRequest(wire::EncodeRequest({"Member", ValuesOfEveryKind()}));
    EXPECT_EQ(request.Member, "Member");
    EXPECT_EQ(request.Args, ValuesOfEveryKind());
    // An object lives in its own process, so a reply that holds one is refused while it is
    // encoded, not sent as something else.
    EXPECT_THROW(wire::EncodeReply({false, std::make_shared<Dispatch>()}), EAutomationError);
}

TEST(Wire, DecodesOrRefusesAnyMutatedFrame) {
    const QByteArray whole = wire::EncodeRequest({"Member", ValuesOfEveryKind()});
    // Each proper prefix has to be refused, the empty one included, so no value may be taken as
    // complete before its last byte.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW(wire::DecodeRequest(whole.left(size)), ESocketError) << size;
    EXPECT_THROW(wire::DecodeRequest(whole + 'x'), ESocketError);
    EXPECT_THROW(wire::DecodeRequest("\x82\x60" + QByteArray(100, '\x81') + '\x01'), ESocketError);

    // The fixed seed gives the same 20000 frames in each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        QByteArray frame = whole;
        for (unsigned changes = 1 + random() % 3; changes > 0; --changes)
            frame[random() % frame.size()] = static_cast<char>(random());
        // One to three bytes are overwritten, perhaps with the value they had, so a frame may
        // still be valid. For that reason the result is dropped: decoding has to end, with a
        // request or an error.
        ErrorOf([&] { wire::DecodeRequest(frame); });
    }
}

class Socket : public testing::Test {
protected:
    // The clients' language, which they tell the server.
    const ThreadLanguage english{Language::English};
    SampleHome home;
    // Members are built in the order of their declaration, so home has to stand above port, which
    // starts the server from it.
    const int port = home.StartServer();
};

// A frame is a big-endian length of four bytes and then the content. 00000003010203 is complete
// but its three bytes make no request, while 0000000582 announces five bytes and brings one.
TEST_F(Socket, BadFrameEndsOnlyItsConnection) {
    Client bystander(port);
    const struct {
        const char* Hex;
        bool ClientHangsUp;
    } kFrames[] = {{"ffffffff", false}, {"00000003010203", false}, {"00000000", false}, {"0000000582", true}};
    for (const auto& [hex, clientHangsUp] : kFrames) {
        // The socket lives for one round, so leaving the round closes it. That is how the client
        // hangs up in the middle of the last frame.
        QTcpSocket socket;
        socket.connectToHost(SampleHome::kServerAddress, port);
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(QByteArray::fromHex(hex));
        ASSERT_TRUE(socket.waitForBytesWritten());
        bystander.Query("");
        // The server rightly goes on waiting for the rest of an unfinished frame, so that case
        // skips the wait, which would last the full five seconds.
        EXPECT_TRUE(clientHangsUp || socket.waitForDisconnected(5000)) << hex;
    }
    EXPECT_EQ(Client(port).Login, 0);
}

TEST_F(Socket, ServerErrorLeavesTheConnectionUsable) {
    Client client(port);
    EXPECT_THROW(client.Server.Call("NoSuchMember"), EAutomationError);
    EXPECT_THROW(client.Server.Call("ApplyChanges", "pvdMain", 5), EAutomationError);
    client.Records->Open();

    client.Connection->SetConnected(false);
    // The server object outlives the connection it came from. A call on it then fails as a socket
    // error and does not reconnect.
    EXPECT_THROW(client.Server.Call("SvrData"), ESocketError);
    client.Connection->ServerName = "NoSuch.Class1";
    EXPECT_THROW(client.Connection->SetConnected(true), EAutomationError);
    EXPECT_FALSE(client.Connection->Connected());

    const Scoped<TSimpleObjectBroker> broker;
    broker->Servers = QStringList{"", SampleHome::kServerAddress};
    client.Connection->ObjectBroker = broker.get();
    // With no address of its own, the connection has to get one through the broker, whose list
    // begins with an empty name.
    client.Connection->Address.clear();
    client.Connection->ServerName = suite::kLookupServerClass;
    EXPECT_TRUE(client.Connection->AppServer().IsObject());
}

// Changes wait in the client until a save succeeds. The failed save must leave the edit both
// counted and visible, and the stored row as it was: an empty MB019 and a FLAG of 1, read as "|1".
TEST_F(Socket, KilledServerGivesAnErrorAndLosesNoChange) {
    Client client(port);
    client.Records->Open();
    client.Edit("2401", "typed");
    home.KillServer();

    EXPECT_THROW(client.Save(), ESocketError);
    EXPECT_THROW(client.Records->GetNextPacket(), ESocketError);
    EXPECT_EQ(client.Records->ChangeCount(), 1);
    EXPECT_EQ(client.Text("MB019"), "typed");
    EXPECT_EQ(home.Setting("2401", "MB019,FLAG"), "|1");
    EXPECT_THAT(ErrorOf([&] { Client late(port); }).toStdString(), testing::HasSubstr("cannot be reached"));
}

TEST_F(Socket, SilentServerGivesAnErrorInTime) {
    const Scoped<TSocketConnection> connection;
    connection->Address = SampleHome::kServerAddress;
    connection->Port = port;
    connection->ServerName = suite::kProgramServerClass;
    connection->Timeout = 1500ms;
    const Variant server = connection->AppServer();

    // A stopped process keeps its sockets open, so the client sees neither an answer nor a
    // disconnection, and the timeout alone can end the call.
    kill(static_cast<pid_t>(home.ServerProcessId()), SIGSTOP);
    siginfo_t stopped{};
    // kill returns before the stop has surely taken effect, so this waits for it. WNOWAIT leaves
    // the child's state to be collected again by whoever else waits for the process.
    waitid(P_PID, static_cast<id_t>(home.ServerProcessId()), &stopped, WSTOPPED | WNOWAIT);
    EXPECT_THAT(ErrorOf([&] { server.Call("SvrData"); }).toStdString(),
                testing::HasSubstr("no answer in time"));
    kill(static_cast<pid_t>(home.ServerProcessId()), SIGCONT);
    // The late answer must not be taken for that of another call.
    EXPECT_THROW(server.Call("Whatis", "SQLTYPE"), ESocketError);
}

constexpr char kBusy[] = "The application server is busy. Try again in a moment.";

TEST(ServerUnderLoad, RefusesTheConnectionsThatItsDescriptorsCannotServeAndServesTheOthers) {
    const ThreadLanguage english(Language::English);
    SampleHome home;
    // With its soft limit the server could serve nobody; it raises it to the hard one.
    const int port = home.StartServer(SampleHome::DescriptorLimits{64, 256});
    std::vector<std::unique_ptr<Client>> served;
    QString refusal;
    // The bound on tries ends the loop even if the server never refuses; refusal then stays empty
    // and the comparison below fails.
    for (int tries = 0; tries < 100 && refusal.isEmpty(); ++tries) {
        try {
            auto client = std::make_unique<Client>(port);
            // Each holds the results that a window holds open.
            client->Records->Open();
            client->Server.Call(provider::kOpen, "pvdColor", 1);
            // A client is kept after its last step has succeeded. One that is refused halfway is
            // destroyed on leaving the try block and gives back its connection.
            served.push_back(std::move(client));
        } catch (const EAutomationError& error) {
            refusal = error.Message();
        }
    }
    EXPECT_EQ(refusal, kBusy);
    EXPECT_GT(served.size(), 10u);
    {
        // The refusal has to come in the language of the client that is refused, though the same
        // server has just answered in English.
        const ThreadLanguage chinese(Language::Simplified);
        EXPECT_EQ(ErrorOf([&] { Client refused(port); }), "应用服务器正忙，请稍后再试。");
    }

    for (const auto& client : served)
        EXPECT_EQ(client->Rows({"MB002"}).size(), 50);
    served.pop_back();
    // The server notices a closed connection in its own time, so a new client may be refused at
    // first and the attempt is repeated.
    EXPECT_TRUE(
        kit::WaitUntil([&] { return Attempt([&] { served.push_back(std::make_unique<Client>(port)); }); }));
}

TEST_F(Socket, RequestsOnTheirWayHoldBoundedMemory) {
    // VmRSS is given in kB, and the shift by 10 turns it into MB: 51200 kB gives 50.
    const auto residentMegabytes = [&] {
        QFile status(QString("/proc/%1/status").arg(home.ServerProcessId()));
        status.open(QIODevice::ReadOnly);
        return QRegularExpression(R"(VmRSS:\s+(\d+) kB)").match(status.readAll()).captured(1).toLong() >> 10;
    };
    [[maybe_unused]] const long before = residentMegabytes();

    // Each announces the largest request, and sends most of it.
    constexpr int kSenders = 40;
    // Forty senders of 7 MB make 280 MB, well above the growth of 100 MB allowed below, so a
    // server that stored what it is sent would fail the test.
    constexpr qsizetype kSent = 7 << 20;
    QByteArray announced(sizeof(quint32), Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(wire::kMaxRequestSize), announced.data());
    std::vector<std::unique_ptr<QTcpSocket>> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        auto& socket = senders.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(SampleHome::kServerAddress, port);
        ASSERT_TRUE(socket->waitForConnected());
        socket->write(announced + QByteArray(kSent, 'x'));
    }
    ASSERT_TRUE(kit::WaitUntil(
        [&] {
            // bytesToWrite counts what Qt has not yet passed to the system. The first socket with
            // a rest gets 10 ms to write, and the comma expression then yields false, so that the
            // sockets are looked at afresh.
            return std::ranges::all_of(senders, [](const auto& socket) {
                return socket->bytesToWrite() == 0 || (socket->waitForBytesWritten(10), false);
            });
        },
        20'000));
    // The address sanitizer's allocator keeps what is freed, so only a plain build shows what the server
    // holds: the memory for requests, a buffer for each connection, and some room.
#ifndef __SANITIZE_ADDRESS__
    constexpr long kMostGrowthMb = 100;
    EXPECT_LT(residentMegabytes() - before, kMostGrowthMb)
        << "while " << kSenders * kSent / (1 << 20) << " MB are on their way";
#endif

    // A connection is served on, but its request that needs more memory than is left is refused.
    Client client(port);
    // The senders still hold their unfinished requests here, so this one of a million characters
    // finds too little memory left. The small one after it uses the same connection.
    EXPECT_EQ(ErrorOf([&] { client.Server.Call("Whatis", QString(1 << 20, 'x')); }).left(100), kBusy);
    EXPECT_EQ(client.Server.Call("Whatis", "SQLTYPE"), Variant(0));
}

}  // namespace
}  // namespace tessor
