# Checks includes against the table of layers. Reads the table (layers.txt), then lines "FILE:#include "HEADER""
# as grep prints them, and prints each include that the table does not allow. Fails when there is any. Words with
# "::" in the table are libraries, which the compiler checks.

function rowOf(path,    best, folder) {
    best = ""
    for (folder in target)
        if (index(path, folder "/") == 1 && length(folder) > length(best))
            best = folder
    return best
}

# Adds to `seen` the folders that `folder`'s headers may include: those of its left column, and theirs.
function addHeaderUses(folder, seen,    n, i, uses) {
    n = split(headerUses[folder], uses)
    for (i = 1; i <= n; i++)
        if (!(uses[i] in seen)) {
            seen[uses[i]] = 1
            addHeaderUses(uses[i], seen)
        }
}

function allowed(from, to, isHeader,    seen, n, i, uses, key) {
    key = from SUBSEP to SUBSEP isHeader
    if (key in verdict)
        return verdict[key]
    addHeaderUses(from, seen)
    if (!isHeader) {
        n = split(sourceUses[from], uses)
        for (i = 1; i <= n; i++) {
            seen[uses[i]] = 1
            addHeaderUses(uses[i], seen)
        }
    }
    return verdict[key] = (to in seen)
}

FNR == NR {
    if ($0 ~ /^#/ || $0 ~ /^[ \t]*$/)
        next
    bar = index($0, "|")
    left = bar ? substr($0, 1, bar - 1) : $0
    right = bar ? substr($0, bar + 1) : ""
    n = split(left, words)
    first = 1
    if ($0 !~ /^[ \t]/) {
        folder = words[1]
        target[folder] = words[2]
        first = 3
    }
    for (i = first; i <= n; i++)
        headerUses[folder] = headerUses[folder] " " words[i]
    sourceUses[folder] = sourceUses[folder] " " right
    next
}

FNR == 1 {
    for (folder in target) {
        n = split(headerUses[folder] " " sourceUses[folder], uses)
        for (i = 1; i <= n; i++)
            if (!(uses[i] in target) && uses[i] !~ /::/) {
                print "layers.txt: " folder " uses " uses[i] ", which has no row" > "/dev/stderr"
                breaches++
            }
    }
}

{
    file = substr($0, 1, index($0, ":") - 1)
    header = $0
    sub(/^[^"]*"/, "", header)
    sub(/".*/, "", header)
    from = rowOf(file)
    if (from == "") {
        if (!(file in unplaced))
            print file ": its folder has no row in cmake/layers.txt" > "/dev/stderr"
        unplaced[file] = 1
        breaches++
        next
    }
    to = rowOf(header)
    if (to == "" && header ~ /^(tests|benchmarks)\//)
        to = "tests"
    if (to == "" || to == from)
        next
    if (!allowed(from, to, file ~ /\.h$/)) {
        print file ": " from " may not include " header > "/dev/stderr"
        breaches++
    }
}

END {
    exit breaches > 0
}
