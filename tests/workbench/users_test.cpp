#include "tests/workbench/form_driver.h"
#include "workbench/users/login_dialog.h"
#include "workbench/users/user_manager.h"

namespace vexo {
namespace {

using namespace form;

class Users : public testing::Test
{
protected:
    Users()
    {
        users.push_back(MakeDefaultUser());
        users.push_back(std::make_unique<CUserObj>());
        users.back()->SetUser("Olga", "Secret", UserLevel::Operator);
        manager.SetUsers(users);
    }

    /// Fills in the next user dialog and presses OK.
    void WillEnter(const QString& name, const QString& password = {}, const QString& confirmation = {})
    {
        prompter.dialogs.push_back([=](QDialog& item) {
            EXPECT_EQ(Find<QLineEdit>(item, "password").text(), "");
            Type(item, "name", name);
            Type(item, "password", password);
            Type(item, "confirmation", confirmation);
            Click(item, "ok");
        });
    }

    void Act(const QString& button, int row)
    {
        Find<TextGrid>(manager, "users").ChooseRow(row);
        Click(manager, button);
    }

    UserList users;
    ScriptedPrompter prompter;
    CUserManageDialog manager;
};

TEST_F(Users, ProjectWithoutUsersEntersAsAdminUnasked)
{
    CUserLoginDialog dialog;
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetLoginUser()->name, "Admin");
    EXPECT_EQ(dialog.GetLoginUser()->level, UserLevel::Admin);
}

TEST_F(Users, OnlyTheExactPasswordGivesALevel)
{
    CUserLoginDialog dialog;
    dialog.SetUserName("OLGA");
    dialog.SetUsers(users);
    for (const char* wrong : {"secret", ""}) {
        Type(dialog, "password", wrong);
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_FALSE(dialog.GetLoginUser());
    }
    EXPECT_EQ(prompter.Texts().last(), "Incorrect username or password, please enter again!");

    Type(dialog, "password", "Secret");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetLoginUser()->name, "Olga");
    EXPECT_EQ(dialog.GetLoginUser()->level, UserLevel::Operator);
}

TEST_F(Users, ADialogThatNeedsRightsRefusesTheRightPasswordOfAWeakerUser)
{
    users.push_back(std::make_unique<CUserObj>());
    users.back()->SetUser("Walt", "look", static_cast<UserLevel>(7));  // unknown levels are watchers
    CUserLoginDialog dialog(CUserLoginDialog::Mode::Logout);
    dialog.SetUsers(users);
    dialog.RequireRights(UserLevel::Operator, "Not for watchers.");
    dialog.SetUserName("Walt");
    Type(dialog, "password", "look");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(prompter.Texts(), QStringList{"Not for watchers."});

    dialog.SetUserName("Olga");
    Type(dialog, "password", "Secret");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.GetLoginUser()->name, "Olga");
}

TEST_F(Users, AdministratorAddsWithAPrivilegeAndDeletesWithoutSeeingAPassword)
{
    manager.SetLoginUser("Admin", UserLevel::Admin);
    prompter.dialogs.push_back([](QDialog& item) {
        Type(item, "name", "Walt");
        Choose(item, "privilege", "Watcher");
        Click(item, "ok");
    });
    Click(manager, "add");
    prompter.answers = {Answer::No, Answer::Yes};
    Act("delete", 0);
    Act("delete", 1);

    EXPECT_EQ(prompter.Texts().last(), "Delete [2],[Olga],[********],[Operator] ?");
    EXPECT_EQ(Rows(manager, "users"), QStringList({"1|Admin|********|Admin", "2|Walt|********|Watcher"}));
}

TEST_F(Users, RefusedEntriesChangeNothing)
{
    manager.SetLoginUser("Admin", UserLevel::Admin);
    const QStringList before = Rows(manager, "users");
    WillEnter("admin");
    Click(manager, "add");
    WillEnter("ADMIN");
    Act("edit", 1);
    WillEnter("");
    Act("edit", 1);
    WillEnter("Other", "one", "two");
    Act("edit", 1);

    EXPECT_EQ(prompter.Texts(),
              QStringList({"User name is exist,can't add it!", "User name is exist,can't add it!",
                           "The user name is empty!", "The password and confirm password is not the same!"}));
    EXPECT_EQ(Rows(manager, "users"), before);
}

TEST_F(Users, OperatorEditsOnlyTheOwnEntryAndKeepsLevelAndPassword)
{
    manager.SetLoginUser("Olga", UserLevel::Operator);
    EXPECT_FALSE(Find(manager, "add").isEnabled());
    EXPECT_FALSE(Find(manager, "delete").isEnabled());

    WillEnter("Olga K");
    Act("edit", 0);
    EXPECT_EQ(prompter.dialogs.size(), 1u) << "the administrator's entry was opened";
    Act("edit", 1);
    EXPECT_TRUE(manager.GetUsers()[1]->CheckPassword("Secret"));

    prompter.dialogs.push_back([](QDialog& item) {
        Choose(item, "privilege", "Admin");
        Type(item, "password", "New");
        Type(item, "confirmation", "New");
        Click(item, "ok");
    });
    Act("edit", 1);
    EXPECT_TRUE(manager.GetUsers()[1]->CheckPassword("New"));
    EXPECT_EQ(Rows(manager, "users")[1], "2|Olga K|********|Operator");
}

}  // namespace
}  // namespace vexo
