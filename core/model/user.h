#pragma once

#include "core/platform/archive.h"

namespace vexo {

/// Any other stored value has the rights of a watcher.
enum class UserLevel : int32_t { Admin = 0, Operator = 1, Watcher = 2 };

/// Someone who may log in. The password is kept as a salted hash, so it can be checked but never shown.
class CUserObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CUserObj";
    std::string_view ClassName() const override { return kClassName; }
    /// Storing hashes a password that an older file held in the clear.
    void Serialize(Archive& archive) override;

    void Copy(const CUserObj& source) { *this = source; }
    std::unique_ptr<CUserObj> Clone() const { return std::make_unique<CUserObj>(*this); }

    void SetUser(const QString& name, const QString& password, UserLevel level);
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    UserLevel GetLevel() const { return m_level; }
    void SetLevel(UserLevel level) { m_level = level; }
    void SetPassword(const QString& password);
    /// With regard to case.
    bool CheckPassword(const QString& password) const;

private:
    FlagBlock<10> m_flags{0};
    QString m_name;
    UserLevel m_level = UserLevel::Admin;
    QString m_password;  ///< empty, a hash, or the plain text of an older file
};

using UserList = std::vector<std::unique_ptr<CUserObj>>;

/// The user that a new project has: "Admin", without a password.
std::unique_ptr<CUserObj> MakeDefaultUser();

}  // namespace vexo
