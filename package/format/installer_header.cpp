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

# The whole payload is checked, by itself and against the station, before anything is written. The files are
# then unpacked beside their places and renamed, so none is ever half written. Each file that one replaces, and
# each folder and menu entry that the install makes, is written down before, and kept until all are in place and
# the menu is written: a failure puts everything back as it was.
install_files() {
    read_members && check_station || return 1
    complaint=$(mkdir -p -- "$target" 2>&1) && complaint=$(mktemp -d "$target/.setup.XXXXXX" 2>&1) ||
        { explain "$complaint" "$existing"; return 1; }
    stage=$complaint
    complaint=$(start_records 2>&1) || { explain "$complaint" "$target"; return 1; }
    unpack_payload || return 1
    # The loop runs in this shell, not in a pipe, so that a signal to it is taken between two files.
    while IFS= read -r name; do
        if [ -e "$target/$name" ] && is_kept "$name"; then
            continue
        fi
        # Into a file rather than through a pipe, which would take a process for each file.
        place_file "$name" 2>"$stage/complaint" || {
            explain "$(cat "$stage/complaint")" "$target/$folder"
            return 1
        }
    done <"$stage/files"
}

# Finds the nearest of the target and its parents that exists, and the outermost folder that the install makes.
find_existing() {
    existing=$1
    while ! [ -e "$existing" ] && ! [ -L "$existing" ]; do
        made_folder=$existing
        existing=$(dirname -- "$existing")
    done
}

# Turns what a command said when it failed into the cause that the user reads; $2 is the path concerned.
explain() {
    case $1 in
    *'No space left on device'*) cause='the disk is full.' ;;
    *'Not a directory'* | *'File exists'*) cause="a file is in the way: $2." ;;
    *'Read-only file system'*) cause="the disk of $2 is read-only." ;;
    *'Permission denied'*) cause="there is no permission to write in $2." ;;
    *)
        cause=$1
        # A short write, or one by the shell itself, tells no reason, and the disk may have other ones than
        # being full.
        if [ -n "$stage" ] && ! reason=$(head -c 4096 /dev/zero 2>&1 >"$stage/probe"); then
            case $reason in *'No space left on device') cause='the disk is full.' ;; esac
        fi
        ;;
    esac
}

# Takes the payload by the rule that innounp applies too, so that what innounp shows is what is installed: plain
# files only, none of them sparse, each name once, in UTF-8 without control characters or backslashes, with no
# empty, "." or ".." part, and no name that is a file and the folder of another. tar lists the names in the C locale, where every byte that
# is not printable ASCII is escaped, so each name is one line. Gives the folders and files below {app}, parents
# first, as "d PATH" and "f PATH" lines in $members.
read_members() {
    # A member's kind is the first letter of its mode, and "s" for a file that holds fewer blocks than its size
    # needs: a sparse one, which a few bytes could make as large as the disk. -R gives the block at which each
    # member begins; what lies between two of them is at least the first one's bytes, and more only when the
    # second has headers of its own.
    kinds=$(payload | LC_ALL=C tar -tvRzPf - --quoting-style=escape 2>/dev/null | LC_ALL=C awk '
        $1 == "block" {
            at = $2 + 0
            if (n > 0 && kind[n] == "-" && at - start[n] - 1 < need[n])
                kind[n] = "s"
            if ($3 == "**")
                exit
            start[++n] = at
            kind[n] = substr($3, 1, 1)
            need[n] = int(($5 + 511) / 512)
        }
        END {
            for (k = 1; k <= n; k++)
                printf "%s", kind[k]
        }')
    members=$(payload | LC_ALL=C tar -tzPf - --quoting-style=escape 2>/dev/null |
        LC_ALL=C awk -v kinds="$kinds" '
        function refuse(what) {
            print "the package holds " what "."
            refused = 1
            exit 1
        }
        function add(text) {
            name = name text
            shown = shown text
        }
        {
            name = shown = fault = ""
            need = 0
            for (i = 1; i <= length($0); i++) {
                c = substr($0, i, 1)
                byte = 32
                if (c == "\\") {
                    c = substr($0, ++i, 1)
                    if (c ~ /[0-7]/) {
                        byte = c * 64 + substr($0, i + 1, 1) * 8 + substr($0, i + 2, 1)
                        i += 2
                    } else if (c == "n") {
                        byte = 10
                    } else if (c != "\\") {
                        byte = 1
                    }
                }
                if (need > 0 && byte >= low && byte <= high) {
                    low = 128
                    high = 191
                    if (--need == 0 && lead == 194 && byte < 160) {
                        shown = substr(shown, 1, mark) "?"
                        fault = fault "c"
                    } else {
                        add(sprintf("%c", byte))
                    }
                    continue
                }
                if (need > 0)
                    fault = fault "u"
                need = 0
                if (byte >= 128) {
                    lead = byte
                    mark = length(shown)
                    low = 128
                    high = 191
                    if (byte >= 194 && byte <= 223) {
                        need = 1
                    } else if (byte >= 224 && byte <= 239) {
                        need = 2
                        if (byte == 224) low = 160
                        if (byte == 237) high = 159
                    } else if (byte >= 240 && byte <= 244) {
                        need = 3
                        if (byte == 240) low = 144
                        if (byte == 244) high = 143
                    } else {
                        fault = fault "u"
                        shown = shown "?"
                        continue
                    }
                    add(sprintf("%c", byte))
                } else if (byte < 32 || byte == 127) {
                    fault = fault (byte == 10 ? "n" : "c")
                    add("?")
                } else {
                    if (c == "\\")
                        fault = fault "b"
                    add(c)
                }
            }
            if (need > 0)
                fault = fault "u"
            kind = substr(kinds, NR, 1)
            if (fault ~ /n/)
                refuse("a name with a line break: " shown)
            if (kind == "d")
                refuse("a folder entry: " shown)
            if (kind == "s")
                refuse("a sparse file: " shown)
            if (kind != "-")
                refuse("a link or a special file: " shown)
            parts = split(name, part, "/")
            for (k = 1; k <= parts; k++) {
                if (part[k] == "" || part[k] == "." || part[k] == "..")
                    fault = fault "p"
            }
            if (fault != "" || parts == 0)
                refuse("an unsafe name: " shown)
            if (name in seen)
                refuse(name " twice")
            seen[name] = 1
            names[NR] = name
            folder = part[1]
            for (k = 2; k <= parts; k++) {
                folders[folder] = 1
                folder = folder "/" part[k]
            }
        }
        END {
            if (refused)
                exit 1
            if (NR != length(kinds)) {
                print "the package is damaged or incomplete."
                exit 1
            }
            for (k = 1; k <= NR; k++) {
                if (names[k] in folders)
                    refuse(names[k] " as a file and as a folder")
            }
            for (k = 1; k <= NR; k++) {
                if (substr(names[k], 1, 6) != "{app}/")
                    continue
                parts = split(substr(names[k], 7), part, "/")
                folder = part[1]
                for (j = 1; j < parts; j++) {
                    if (!(folder in listed))
                        print "d " folder
                    listed[folder] = 1
                    folder = folder "/" part[j + 1]
                }
                print "f " folder
            }
        }')
    [ $? = 0 ] || { cause=$members; return 1; }
}

# A member whose kind differs from what the station holds at its path is refused by name, as is a folder of the
# station that cannot be written into. Nothing else of the station is read: a folder that the package does not
# touch, such as an unreadable lost+found, does not matter.
check_station() {
    find_existing "$target"
    cause=$(printf '%s\n' "$members" | while IFS= read -r member; do
        path=$target/${member#? }
        case $member in
        d*)
            if [ -d "$path" ]; then
                [ -w "$path" ] && [ -x "$path" ] || { why_not_writable "$path"; break; }
            elif [ -e "$path" ] || [ -L "$path" ]; then
                echo "a file is in the way: $path."
                break
            fi
            ;;
        f*)
            if [ -d "$path" ] && ! is_kept "${member#? }"; then
                echo "a folder is in the way: $path."
                break
            elif [ -e "$path" ] && ! [ -f "$path" ] && ! is_kept "${member#? }"; then
                echo "a special file is in the way: $path."
                break
            fi
            ;;
        esac
    done)
    [ -z "$cause" ]
}

why_not_writable() {
    case ,$(findmnt -no OPTIONS -T "$1" 2>/dev/null), in
    *,ro,*) echo "the disk of $1 is read-only." ;;
    *) echo "there is no permission to write in $1." ;;
    esac
}

# Without a process of its own, as it is asked for each file of an update.
is_kept() {
    case "$line_break$kept_files$line_break" in *"$line_break$1$line_break"*) return 0 ;; esac
    return 1
}

start_records() {
    printf '%s\n' "$members" | sed -n 's/^f //p' >"$stage/files" && : >"$stage/placed" && : >"$stage/made" &&
        : >"$stage/menus" && mkdir "$stage/new" "$stage/old" "$stage/menu"
}

# tar goes on to the end of the archive after a write has failed, so its first complaint ends it at once. A time
# in the future, from a builder whose clock is ahead, is no fault. The files get the modes of the station, not
# those of the package: 0755 for those marked executable, else 0644.
unpack_payload() {
    # In the background, so that a signal to this shell is taken at once; the end of the install then ends tar.
    {
        payload | (cd "$stage/new" && run_numbered "$stage/extractor" tar -xzf - --no-same-owner \
            --warning=no-timestamp) 2>&1 >/dev/null | end_at_first_line "$stage/extractor" >"$stage/complaint"
    } &
    extraction=$!
    if wait "$extraction"; then
        extraction=
        complaint=$(
            find "$stage/new" -type f -perm -u+x -exec chmod 0755 {} + 2>&1 &&
                find "$stage/new" -type f ! -perm -u+x -exec chmod 0644 {} + 2>&1
        ) && return 0
    else
        extraction=
        # Empty when the disk was too full to take it.
        complaint=$(cat "$stage/complaint" 2>/dev/null)
    fi
    explain "$complaint" "$target"
    return 1
}

# Passes on the first line that it reads, and then ends the process whose number is in the file $1 and fails.
end_at_first_line() {
    IFS= read -r line
    [ -n "$line" ] || return 0
    kill "$(cat "$1" 2>/dev/null)" 2>/dev/null
    printf '%s' "$line"
    return 1
}

# Writes the number of the process that runs the command into the file $1 before the command starts, and says
# how the command ended when it failed.
run_numbered() {
    number_file=$1
    shift
    sh -c 'echo "$$" >"$0" && exec "$@"' "$number_file" "$@" || echo "$1 ended with status $?" >&2
}

# Makes the folders of an absolute path one by one, each written down before it is made.
make_folders() {
    path=
    rest=${1#/}/
    while [ -n "$rest" ]; do
        path=$path/${rest%%/*}
        rest=${rest#*/}
        [ -d "$path" ] || { printf '%s\n' "$path" >>"$stage/made" && mkdir -- "$path"; } || return 1
    done
}

# Written down first, so that a failure at any step can be undone.
place_file() {
    folder=.
    case $1 in */*) folder=${1%/*} ;; esac
    printf '%s\n' "$1" >>"$stage/placed" && make_folders "$target/$folder" || return 1
    if [ -e "$target/$1" ] || [ -L "$target/$1" ]; then
        { [ -d "$stage/old/$folder" ] || mkdir -p -- "$stage/old/$folder"; } &&
            mv -fT -- "$target/$1" "$stage/old/$1" || return 1
    fi
    mv -fT -- "$stage/new/{app}/$1" "$target/$1"
}

roll_back() {
    [ -z "$installed" ] && [ -f "$stage/placed" ] || return 0
    tac "$stage/menus" | while IFS= read -r line; do
        if [ -e "$stage/menu/${line%% *}" ]; then
            mv -f -- "$stage/menu/${line%% *}" "${line#* }"
        else
            rm -f -- "${line#* }"
        fi
    done
    while IFS= read -r name; do
        if [ -e "$stage/old/$name" ] || [ -L "$stage/old/$name" ]; then
            mv -fT -- "$stage/old/$name" "$target/$name"
        elif ! [ -e "$stage/new/{app}/$name" ]; then
            rm -f -- "$target/$name"
        fi
    done <"$stage/placed"
    # Deepest first, and only while they are empty.
    sort -r "$stage/made" | while IFS= read -r folder; do
        rmdir -- "$folder" 2>/dev/null
    done
}

# The target and the parents that the install made, while they are empty. A failed mkdir -p may have made only
# the outer ones.
remove_made_folders() {
    [ -n "$made_folder" ] || return 0
    folder=$target
    while { rmdir -- "$folder" 2>/dev/null || ! [ -e "$folder" ]; } && [ "$folder" != "$made_folder" ]; do
        folder=$(dirname -- "$folder")
    done
}

# Runs at every end once the target is known: a failure, an interruption or a finished install. What puts the
# folder back runs to its end: a signal that comes meanwhile, such as a second Ctrl-C, is only noted, and the
# commands that move the files back ignore it, as a file half moved back would be lost with the stage.
end_install() {
    trap 'interrupted=yes' HUP INT TERM
    if [ -n "$extraction" ]; then
        kill "$(cat "$stage/extractor" 2>/dev/null)" 2>/dev/null
        while kill -0 "$extraction" 2>/dev/null; do
            wait "$extraction"
        done
    fi
    (
        trap '' HUP INT TERM
        roll_back
        [ -z "$stage" ] || rm -rf -- "$stage"
        [ -n "$installed" ] || remove_made_folders
    )
    [ -n "$installed" ] && return
    [ -z "$interrupted" ] || printf 'Setup was interrupted. %s is as it was.\n' "$target" >&2
}

# The entry that one replaces is kept, and the one that one makes is written down, so that a roll-back takes
# them back.
menu_entry() {
    command=$(printf '%s' "$target/$3" | sed 's/[\\"`$]/\\&/g; s/\\/\\\\/g; s/%/%%/g')
    entry=$data_folder/applications/$1.desktop
    menu_count=$((menu_count + 1))
    complaint=$(write_menu_entry "$entry" "$2" "$command" 2>&1) ||
        { explain "$complaint" "$data_folder/applications"; fail "the menu entry $entry cannot be written: $cause"; }
}

write_menu_entry() {
    make_folders "${1%/*}" && printf '%s %s\n' "$menu_count" "$1" >>"$stage/menus" &&
        { ! [ -e "$1" ] || cp -- "$1" "$stage/menu/$menu_count"; } &&
        printf '%s\n' '[Desktop Entry]' Type=Application "Name=$2" "Exec=\"$3\"" \
            Icon=applications-engineering 'Categories=Science;Engineering;' | cat >"$1"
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
    # tar reads options from the environment, which would change what it lists.
    unset TAR_OPTIONS
    umask 022
    data_folder=$(realpath -m -- "${XDG_DATA_HOME:-$HOME/.local/share}")
    case $default_folder in /*) ;; *) default_folder=$data_folder/$default_folder ;; esac
    # Spelt without "." and "..", so that the parents that the install makes are known by their names.
    target=$(realpath -m -- "${1:-$default_folder}")
    installed='' interrupted='' made_folder='' stage='' cause='' menu_count=0 extraction=''
    line_break='
'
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
