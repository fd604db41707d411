#include "core/model/user.h"

#include "core/platform/text.h"

#include <QRegularExpression>

#include <new>
#include <sodium.h>

namespace vexo {
namespace {

/// A hash states what checking it costs. A file must not make a login take minutes or gigabytes.
constexpr qulonglong kMaxMemoryKiB = 1 << 20;
constexpr qulonglong kMaxPasses = 16;

QRegularExpressionMatch MatchHash(const QString& text)
{
    static const QRegularExpression kHash(R"(^\$argon2id\$v=\d+\$m=(\d{1,10}),t=(\d{1,10}),p=\d+\$)");
    return kHash.match(text);
}

QString Hash(const QString& password)
{
    const QByteArray bytes = EncodeText(password);
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(hash);
}

}  // namespace

void CUserObj::Serialize(Archive& archive)
{
    if (archive.IsStoring() && !MatchHash(m_password).hasMatch())
        SetPassword(m_password);
    archive.Transfer(m_flags, m_name, m_level, m_password);
}

void CUserObj::SetUser(const QString& name, const QString& password, UserLevel level)
{
    SetName(name);
    SetPassword(password);
    SetLevel(level);
}

void CUserObj::SetPassword(const QString& password)
{
    m_password = password.isEmpty() ? QString() : Hash(password);
}

bool CUserObj::CheckPassword(const QString& password) const
{
    const QRegularExpressionMatch hash = MatchHash(m_password);
    if (!hash.hasMatch())
        return password == m_password;
    if (hash.captured(1).toULongLong() > kMaxMemoryKiB || hash.captured(2).toULongLong() > kMaxPasses)
        return false;

    char stored[crypto_pwhash_STRBYTES];
    WriteField(stored, m_password);
    const QByteArray bytes = EncodeText(password);
    return sodium_init() >= 0 && crypto_pwhash_str_verify(stored, bytes.constData(), bytes.size()) == 0;
}

std::unique_ptr<CUserObj> MakeDefaultUser()
{
    auto user = std::make_unique<CUserObj>();
    user->SetUser("Admin", {}, UserLevel::Admin);
    return user;
}

}  // namespace vexo
