#pragma once
// A school's network share on this machine: a local folder served by an sshd
// of our own on a private port (throwaway host key and key pair) and mounted
// with sshfs, so a case can drop the share under a running program and bring
// it back. Machines without sshfs, sshd or FUSE get a reason instead.
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace yhteinen_kansio {

class Sshfs_jako {
public:
  // A port nobody listens on now: two test runs on one machine (or a
  // server of the machine's own) never meet on a fixed one.
  static int Vapaa_portti() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in osoite{};
    osoite.sin_family = AF_INET;
    osoite.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t pituus = sizeof osoite;
    int portti = 22135;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&osoite), sizeof osoite) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&osoite), &pituus) == 0)
      portti = ntohs(osoite.sin_port);
    if (s >= 0) ::close(s);
    return portti;
  }
  const int Portti = Vapaa_portti();

  // The share `etä` mounted on the empty folder `liitos`; on failure
  // Syy() says why and nothing is left running.
  Sshfs_jako(QString etä, QString liitos) : etä_(std::move(etä)), liitos_(std::move(liitos)) {
    syy_ = Aloita();
    if (!syy_.isEmpty() && sshd_ > 0) Lopeta(sshd_);
  }
  ~Sshfs_jako() {
    Pudota_lopullisesti();
    if (sshd_ > 0) Lopeta(sshd_);
  }
  Sshfs_jako(const Sshfs_jako&) = delete;
  Sshfs_jako& operator=(const Sshfs_jako&) = delete;

  const QString& Syy() const { return syy_; }

  // Mounts the share again (a dead mount unmounted first); true once it is
  // there. sshd may still be starting: a client that gave up is tried again.
  bool Liitä() {
    Pudota_lopullisesti();
    for (int kerta = 0; kerta < 10; ++kerta) {
      // An sshd that ended (the port taken, say) will not come.
      if (sshd_ > 0 && ::waitpid(sshd_, nullptr, WNOHANG) == sshd_) sshd_ = -1;
      if (sshd_ <= 0) return false;
      sshfs_pid_ = Käynnistä({sshfs_, QStringLiteral("-f"), QStringLiteral("-p"), QString::number(Portti), QStringLiteral("-o"),
                              QStringLiteral("IdentityFile=%1,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,"
                                             "BatchMode=yes,ssh_command=ssh -F /dev/null -q")
                                  .arg(Avaimet("tunnus")),
                              Käyttäjä() + QStringLiteral("@127.0.0.1:") + etä_, liitos_});
      for (int i = 0; i < 150 && sshfs_pid_ > 0; ++i) {
        if (Liitetty()) return true;
        if (::waitpid(sshfs_pid_, nullptr, WNOHANG) == sshfs_pid_) sshfs_pid_ = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      Pudota_lopullisesti();
    }
    return false;
  }
  // The client killed as a crash or a dropped network does it; the mount
  // stays, dead, until it is unmounted.
  void Tapa_asiakas() {
    if (sshfs_pid_ <= 0) return;
    ::kill(sshfs_pid_, SIGKILL);
    ::waitpid(sshfs_pid_, nullptr, 0);
    sshfs_pid_ = -1;
  }
  // A lazy unmount: the mount point is a plain empty folder from now on.
  void Irrota() {
    Aja({fusermount_, QStringLiteral("-uz"), liitos_});
    for (int i = 0; i < 250 && Liitetty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

private:
  // Why the share could not be set up; empty when it is mounted.
  QString Aloita() {
    sshfs_ = Ohjelma(QStringLiteral("sshfs"));
    fusermount_ = Ohjelma(QStringLiteral("fusermount3"));
    if (fusermount_.isEmpty()) fusermount_ = Ohjelma(QStringLiteral("fusermount"));
    const QString sshd = Ohjelma(QStringLiteral("sshd")), keygen = Ohjelma(QStringLiteral("ssh-keygen"));
    if (sshfs_.isEmpty() || fusermount_.isEmpty() || sshd.isEmpty() || keygen.isEmpty() ||
        Ohjelma(QStringLiteral("ssh")).isEmpty())
      return QStringLiteral("sshfs, fusermount, ssh, sshd or ssh-keygen is not installed");
    if (const int fd = ::open("/dev/fuse", O_RDWR); fd < 0) return QStringLiteral("/dev/fuse cannot be opened");
    else ::close(fd);
    for (const char* avain : {"isäntä", "tunnus"})
      if (Aja({keygen, QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), {},
               QStringLiteral("-f"), Avaimet(avain)}) != 0)
        return QStringLiteral("ssh-keygen failed");
    QFile::copy(Avaimet("tunnus.pub"), Avaimet("valtuutetut"));
    // sshd refuses to start without its privilege separation folder.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    QFile asetukset(Avaimet("sshd_config"));
    asetukset.open(QIODevice::WriteOnly);
    asetukset.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nAuthorizedKeysFile %3\nPidFile none\n"
                                   "StrictModes no\nUsePAM no\nPasswordAuthentication no\n"
                                   "PermitRootLogin prohibit-password\nSubsystem sftp internal-sftp\n")
                        .arg(Portti)
                        .arg(Avaimet("isäntä"), Avaimet("valtuutetut"))
                        .toUtf8());
    asetukset.close();
    sshd_ = Käynnistä({sshd, QStringLiteral("-D"), QStringLiteral("-f"), Avaimet("sshd_config"),
                       QStringLiteral("-E"), Avaimet("sshd.log")});
    if (sshd_ <= 0) return QStringLiteral("sshd did not start");
    if (!Liitä()) return QStringLiteral("the sshfs mount over localhost:%1 failed").arg(Portti);
    return {};
  }

  static QString Ohjelma(const QString& nimi) {
    QString polku = QStandardPaths::findExecutable(nimi);
    if (polku.isEmpty()) polku = QStandardPaths::findExecutable(nimi, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return polku;
  }
  static QString Käyttäjä() {
    const passwd* p = ::getpwuid(::getuid());
    return p ? QString::fromUtf8(p->pw_name) : QStringLiteral("root");
  }
  QString Avaimet(const char* nimi) const { return avaimet_.path() + u'/' + QString::fromUtf8(nimi); }
  bool Liitetty() const {
    struct stat liitos {}, ylempi {};
    if (::stat(QFile::encodeName(liitos_).constData(), &liitos) != 0) return false;
    if (::stat(QFile::encodeName(QFileInfo(liitos_).absolutePath()).constData(), &ylempi) != 0) return false;
    return liitos.st_dev != ylempi.st_dev;
  }
  void Pudota_lopullisesti() {
    Tapa_asiakas();
    Irrota();
  }
  static void Lopeta(pid_t& pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
  static pid_t Käynnistä(const QStringList& komento) {
    std::vector<QByteArray> tavut;
    for (const QString& osa : komento) tavut.push_back(osa.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& t : tavut) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t toimet;
    posix_spawn_file_actions_init(&toimet);
    posix_spawn_file_actions_addopen(&toimet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&toimet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int virhe = posix_spawn(&pid, argv[0], &toimet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&toimet);
    return virhe == 0 ? pid : -1;
  }
  static int Aja(const QStringList& komento) {
    const pid_t pid = Käynnistä(komento);
    int tila = 0;
    if (pid <= 0 || ::waitpid(pid, &tila, 0) != pid) return -1;
    return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  }

  QString etä_, liitos_, sshfs_, fusermount_, syy_;
  testsupport::TempFolder avaimet_;
  pid_t sshd_ = -1, sshfs_pid_ = -1;
};

}  // namespace yhteinen_kansio
