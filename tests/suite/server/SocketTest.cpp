// The wire format, and what either end does when the other fails.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <QTcpSocket>
#include <csignal>
#include <random>

#include "platform/remote/Wire.h"
#include "suite/server/Client.h"

namespace tessor {
namespace {

using namespace std::chrono_literals;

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
    EXPECT_THROW(wire::EncodeReply({false, std::make_shared<Dispatch>()}), EAutomationError);
}

TEST(Wire, DecodesOrRefusesAnyMutatedFrame) {
    const QByteArray whole = wire::EncodeRequest({"Member", ValuesOfEveryKind()});
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW(wire::DecodeRequest(whole.left(size)), ESocketError) << size;
    EXPECT_THROW(wire::DecodeRequest(whole + 'x'), ESocketError);
    EXPECT_THROW(wire::DecodeRequest("\x82\x60" + QByteArray(100, '\x81') + '\x01'), ESocketError);

    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        QByteArray frame = whole;
        for (unsigned changes = 1 + random() % 3; changes > 0; --changes)
            frame[random() % frame.size()] = static_cast<char>(random());
        ErrorOf([&] { wire::DecodeRequest(frame); });
    }
}

class Socket : public testing::Test {
protected:
    // The clients' language, which they tell the server.
    const ThreadLanguage english{Language::English};
    SampleHome home;
    const int port = home.StartServer();
};

TEST_F(Socket, BadFrameEndsOnlyItsConnection) {
    Client bystander(port);
    const struct {
        const char* Hex;
        bool ClientHangsUp;
    } kFrames[] = {{"ffffffff", false}, {"00000003010203", false}, {"00000000", false}, {"0000000582", true}};
    for (const auto& [hex, clientHangsUp] : kFrames) {
        QTcpSocket socket;
        socket.connectToHost(SampleHome::kServerAddress, port);
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(QByteArray::fromHex(hex));
        ASSERT_TRUE(socket.waitForBytesWritten());
        bystander.Query("");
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
    EXPECT_THROW(client.Server.Call("SvrData"), ESocketError);
    client.Connection->ServerName = "NoSuch.Class1";
    EXPECT_THROW(client.Connection->SetConnected(true), EAutomationError);
    EXPECT_FALSE(client.Connection->Connected());

    const Scoped<TSimpleObjectBroker> broker;
    broker->Servers = QStringList{"", SampleHome::kServerAddress};
    client.Connection->ObjectBroker = broker.get();
    client.Connection->Address.clear();
    client.Connection->ServerName = suite::kLookupServerClass;
    EXPECT_TRUE(client.Connection->AppServer().IsObject());
}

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

    kill(static_cast<pid_t>(home.ServerProcessId()), SIGSTOP);
    siginfo_t stopped{};
    waitid(P_PID, static_cast<id_t>(home.ServerProcessId()), &stopped, WSTOPPED | WNOWAIT);
    EXPECT_THAT(ErrorOf([&] { server.Call("SvrData"); }).toStdString(),
                testing::HasSubstr("no answer in time"));
    kill(static_cast<pid_t>(home.ServerProcessId()), SIGCONT);
    // The late answer must not be taken for that of another call.
    EXPECT_THROW(server.Call("Whatis", "SQLTYPE"), ESocketError);
}

}  // namespace
}  // namespace tessor
