#include "package/format/installer_header.h"

#include <QIODevice>

namespace vexo {

namespace {

constexpr QByteArrayView kSignature = "#!/bin/sh\n# vexo setup package, format 1\n";
constexpr qint64 kMaxLineLength = 64 * 1024;

// Nothing acts before the last line, so a file that is cut within the script only springs this trap.
constexpr char kCutTrap[] = "trap 'echo Setup failed: the package is incomplete. >&2; exit 1' EXIT\n";

constexpr char kProcedure[] = R"sh(
fail() { printf 'Setup failed: %s\n' "$1" >&2; exit 1; }
payload() { tail -c "$payload_size" -- "$0"; }

# The licence lies at the start of the archive, so GNU tar need not read the rest of it.
show_license() {
    payload | tar -xzOf - --occurrence=1 embedded/license.txt 2>/dev/null ||
        payload | tar -xzOf - embedded/license.txt 2>/dev/null
}

accept_license() {
    show_license && [ -t 0 ] || return 0
    printf '\nDo you accept these terms? [y/N] '
    read -r answer
    case $answer in y | Y | yes) ;; *) fail 'the terms were not accepted.' ;; esac
}

# The files are unpacked beside their places and then renamed, so none is ever half written. Each file that
# one replaces is kept until all are in place and the menu is written: a failure puts the folder back as it was.
install_files() {
    find_existing "$target"
    complaint=$(mkdir -p -- "$target" 2>&1) && target=$(CDPATH= cd -- "$target" && pwd) &&
        complaint=$(mktemp -d "$target/.setup.XXXXXX" 2>&1) || { explain "$complaint"; return 1; }
    stage=$complaint
    (cd "$target" && find . -type d) >"$stage/folders" && : >"$stage/placed" &&
        mkdir "$stage/new" "$stage/old" || return 1
    unpack_payload && require_plain_members || return 1
    (cd "$stage/new/{app}" && find . -type f) | while IFS= read -r name; do
        name=${name#./}
        if [ -e "$target/$name" ] && printf '%s\n' "$kept_files" | grep -qxF -- "$name"; then
            continue
        fi
        place_file "$name" || exit 1
    done
}

# Finds the nearest of the target and its parents that exists, and the outermost folder that the install makes.
find_existing() {
    existing=$1
    while ! [ -e "$existing" ] && ! [ -L "$existing" ]; do
        made_folder=$existing
        existing=$(dirname -- "$existing")
    done
}

# Turns what a command said when it failed into the cause that the user reads.
explain() {
    case $1 in
    *'No space left on device') cause='the disk is full.' ;;
    *'Not a directory' | *'File exists') cause="a file is in the way: $existing." ;;
    *'Read-only file system') cause="the disk of $existing is read-only." ;;
    *'Permission denied') cause="there is no permission to write in $existing." ;;
    *) cause=$1 ;;
    esac
}

# The names below are read one a line, and only plain files are placed, so a package with any other member is
# refused whole: a name with a line break would be taken for two, and a link would be dropped without a word.
require_plain_members() {
    line_break='
'
    name=$(first_member -name "*$line_break*" -prune)
    [ -z "$name" ] || { cause="the package holds a name with a line break: $name."; return 1; }
    name=$(first_member ! -type f ! -type d)
    [ -z "$name" ] || { cause="the package holds a link or a special file: $name."; return 1; }
}

# The first of the unpacked members that the find predicates match, with its line breaks shown as "?".
first_member() {
    (cd "$stage/new" && find . "$@" -print0) | tr '\n\000' '?\n' | sed -n '1s|^\./||p'
}

# tar goes on to the end of the archive after a write has failed, so its first complaint ends it at once. A time
# in the future, from a builder whose clock is ahead, is no fault.
unpack_payload() {
    complaint=$(
        payload | (cd "$stage/new" && run_numbered "$stage/extractor" tar -xzf - --no-same-owner \
            --warning=no-timestamp) 2>&1 >/dev/null | end_at_first_line "$stage/extractor"
    )
    [ -n "$complaint" ] || return 0
    # A short write tells no reason, and the disk may have other ones than being full.
    reason=$(head -c 4096 /dev/zero 2>&1 >"$stage/probe") || complaint=${reason##*: }
    explain "$complaint"
    return 1
}

# Passes on the first line that it reads, and then ends the process whose number is in the file $1.
end_at_first_line() {
    IFS= read -r line
    [ -z "$line" ] || kill "$(cat "$1" 2>/dev/null)" 2>/dev/null
    printf '%s' "$line"
}

# Writes the number of the process that runs the command into the file $1 before the command starts, and says
# how the command ended when it failed.
run_numbered() {
    number_file=$1
    shift
    sh -c 'echo "$$" >"$0" && exec "$@"' "$number_file" "$@" || echo "$1 ended with status $?" >&2
}

# Written down first, so that a failure at any step can be undone.
place_file() {
    folder=.
    case $1 in */*) folder=${1%/*} ;; esac
    printf '%s\n' "$1" >>"$stage/placed" && mkdir -p -- "$target/$folder" || return 1
    if [ -e "$target/$1" ] || [ -L "$target/$1" ]; then
        mkdir -p -- "$stage/old/$folder" && mv -fT -- "$target/$1" "$stage/old/$1" || return 1
    fi
    mv -fT -- "$stage/new/{app}/$1" "$target/$1"
}

roll_back() {
    [ -z "$installed" ] && [ -f "$stage/placed" ] || return 0
    while IFS= read -r name; do
        if [ -e "$stage/old/$name" ] || [ -L "$stage/old/$name" ]; then
            mv -fT -- "$stage/old/$name" "$target/$name"
        elif ! [ -e "$stage/new/{app}/$name" ]; then
            rm -f -- "$target/$name"
        fi
    done <"$stage/placed"
    # Deepest first, and only those that the install made and left empty.
    (cd "$target" && find . -depth -type d) | while IFS= read -r folder; do
        grep -qxF -- "$folder" "$stage/folders" || rmdir -- "$target/$folder" 2>/dev/null
    done
}

# The target and the parents that the install made, while they are empty. A failed mkdir -p may have made only
# the outer ones.
remove_made_folders() {
    [ -n "$made_folder" ] || return 0
    folder=$given_target
    while { rmdir -- "$folder" 2>/dev/null || ! [ -e "$folder" ]; } && [ "$folder" != "$made_folder" ]; do
        folder=$(dirname -- "$folder")
    done
}

# Runs at every end once the target is known: a failure, an interruption or a finished install. What puts the
# folder back runs to its end: a signal that comes meanwhile, such as a second Ctrl-C, is only noted, and the
# commands that move the files back ignore it, as a file half moved back would be lost with the stage.
end_install() {
    trap 'interrupted=yes' HUP INT TERM
    (
        trap '' HUP INT TERM
        roll_back
        [ -z "$stage" ] || rm -rf -- "$stage"
        [ -n "$installed" ] || remove_made_folders
    )
    [ -n "$installed" ] && return
    [ -z "$interrupted" ] || printf 'Setup was interrupted. %s is as it was.\n' "$target" >&2
}

menu_entry() {
    command=$(printf '%s' "$target/$3" | sed 's/[\\"`$]/\\&/g; s/\\/\\\\/g; s/%/%%/g')
    mkdir -p "$data_folder/applications" &&
        printf '%s\n' '[Desktop Entry]' Type=Application "Name=$2" "Exec=\"$command\"" \
            Icon=applications-engineering 'Categories=Science;Engineering;' \
            >"$data_folder/applications/$1.desktop" || fail 'the menu entry cannot be written.'
}

name_missing_packages() {
    missing=
    if command -v dpkg-query >/dev/null; then
        for package in $required_packages; do
            dpkg-query -W -f '${Status}\n' -- "$package" 2>/dev/null | grep -q 'ok installed' ||
                missing="$missing $package"
        done
    else
        missing=$(ldd "$target"/* 2>/dev/null | awk '/not found/ && !seen[$1]++ { printf " %s", $1 }')
    fi
    [ -z "$missing" ] || printf 'These system packages are missing. Install them before starting:%s\n' "$missing"
}

install_package() {
    trap - EXIT
    case ${1-} in -*) printf 'Usage: %s [FOLDER]\n' "$0"; exit 2 ;; esac
    data_folder=${XDG_DATA_HOME:-$HOME/.local/share}
    case $default_folder in /*) ;; *) default_folder=$data_folder/$default_folder ;; esac
    target=${1:-$default_folder}
    given_target=$target installed='' interrupted='' made_folder='' stage='' cause=''
    trap end_install EXIT
    trap 'interrupted=yes; exit 1' HUP INT TERM
    [ "$(payload | sha256sum)" = "$payload_sha256  -" ] || fail 'the package is damaged or incomplete.'
    accept_license
    install_files || fail "cannot install into $target${cause:+: }${cause:-.}"
    menu_entries
    installed=yes
    printf '\n%s is installed in %s\n' "$title" "$target"
    name_missing_packages
}

{ install_package "$@"; exit; }
)sh";

QString ShellQuoted(QString text)
{
    return '\'' + text.replace('\'', R"('\'')") + '\'';
}

QString Variable(const QString& name, const QString& value)
{
    return name + '=' + ShellQuoted(value) + '\n';
}

QString Comment(const QString& key, const QString& value)
{
    return "# " + Printable(key + '=' + value) + '\n';
}

QString MenuEntryCall(const MenuEntry& entry)
{
    QString fileName = entry.group + '-' + entry.name;
    for (QChar& character : fileName) {
        if (!character.isLetterOrNumber())
            character = '-';
    }
    const QString name = Printable(entry.name).replace('\\', R"(\\)");
    return QString("    menu_entry %1 %2 %3\n")
        .arg(ShellQuoted(fileName), ShellQuoted(name), ShellQuoted(entry.program));
}

}  // namespace

QByteArray FormatInstallerHeader(const InstallerHeader& header, const InstallSteps& steps)
{
    QString text = Comment("PayloadSize", QString::number(header.payloadSize));
    text += Comment("PayloadSha256", header.payloadSha256);
    for (const auto& [key, value] : header.properties)
        text += Comment(key, value);

    text += kCutTrap;
    text += Variable("payload_size", QString::number(header.payloadSize));
    text += Variable("payload_sha256", header.payloadSha256);
    text += Variable("title", Printable(steps.title));
    text += Variable("default_folder", steps.defaultFolder);
    text += Variable("kept_files", steps.keptFiles.join('\n'));
    text += Variable("required_packages", steps.requiredPackages.join(' '));

    text += "\nmenu_entries() {\n";
    for (const MenuEntry& entry : steps.menuEntries)
        text += MenuEntryCall(entry);
    text += "    :\n}\n";
    return kSignature.toByteArray() + text.toUtf8() + kProcedure;
}

bool IsInstaller(QIODevice& device)
{
    return device.peek(kSignature.size()) == kSignature;
}

InstallerHeader ReadInstallerHeader(QIODevice& device)
{
    if (device.read(kSignature.size()) != kSignature)
        throw PackageError{PackageError::Kind::Unsupported, {}};

    InstallerHeader header;
    while (device.peek(2) == "# ") {
        const QString line = QString::fromUtf8(device.readLine(kMaxLineLength)).mid(2).trimmed();
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == "PayloadSize")
            header.payloadSize = value.toLongLong();
        else if (key == "PayloadSha256")
            header.payloadSha256 = value.toLatin1();
        else
            header.properties.append({Printable(key), Printable(value)});
    }
    if (header.payloadSize <= 0 || header.payloadSize > device.size() - device.pos())
        throw PackageError{PackageError::Kind::Damaged, {}};
    return header;
}

}  // namespace vexo
