// What the stand-in host says, in UTF-8 as people read it (English: it is a
// test stand-in, not a program users are given). %1, %2, ... stand for the
// values filled in by FillPlaces().
#pragma once

#include <string_view>
#include <vector>

#include "host/run_tally.h"
#include "text/command_line.h"

namespace bk::host {

// The help, %1 being the list of exit statuses.
inline constexpr std::string_view kUsage =
    "usage: kuraloq.exe [options] PLUGIN.dll WORKDIR [CODE...]\n"
    "Loads the lookup plug-in PLUGIN.dll, has it look the codes up with WORKDIR as its\n"
    "working folder, and prints each book of the result file, then a summary.\n"
    "  --codes FILE        the codes text is the content of FILE (one code a line)\n"
    "  --pages DIR         serve pages from DIR\\<code>.html instead of the web\n"
    "  --redirect BASE     fetch page-host addresses from BASE (e.g. http://127.0.0.1:8080)\n"
    "  --offline-from N    the N-th connection check and the later ones fail\n"
    "  --delay MS          wait MS milliseconds before each download\n"
    "  --hold DIR          before the N-th download, create DIR\\held-N and wait for DIR\\go-N\n"
    "  --result PATH       the result file (default WORKDIR\\result.txt)\n"
    "  --trace             log every service call to stderr\n"
    "  --runs N            look the codes up N times in this process\n"
    "  --post-quit         ask to quit before the run; tell whether the request survived it\n"
    "  --nested-call PATH  call the plug-in again, from a window message during the run\n"
    "  --log               after the summary, print the plug-in's run log (WORKDIR\\booklookup-log.txt)\n"
    "  --utf8              write UTF-8 to a file or a pipe (default: code page 932, as type and\n"
    "                      findstr read it); a console window always shows the characters\n"
    "  --help              print this and exit\n"
    "Each failed download is told on stderr. On the virtual display of tools/wine-run.sh\n"
    "the plug-in's dialogs are answered and told on stderr as \"dialog: <text>\".\n"
    "%1";
inline const std::vector<ExitStatusMeaning> kExitStatuses = {
    {kExitBookFound, "a book was found, or no code was given"},
    {kExitNoBook, "no code gave a book"},
    {kExitUsage, "a usage error, or the plug-in cannot be loaded"},
    {kExitRunError, "the run ended on an error"},
};
inline constexpr std::string_view kExitStatusHeading = "Exit status: ";

// What ends the program before the plug-in runs.
inline constexpr std::string_view kFailure = "kuraloq: %1\n";
inline constexpr std::string_view kUsageMistake = "kuraloq: %1 (kuraloq.exe --help lists the options)\n";
inline constexpr std::string_view kNeedsValue = "%1 needs a value";
inline constexpr std::string_view kNeedsNumber = "%1 needs a number of at least %2, not \"%3\"";
inline constexpr std::string_view kUnknownOption = "unknown option %1";
inline constexpr std::string_view kPluginAndFolderNeeded = "the plug-in and the working folder are needed";
inline constexpr std::string_view kEmptyWorkDir = "the working folder is an empty text";
inline constexpr std::string_view kNoSuchFolder = "%1 %2: there is no such folder";
inline constexpr std::string_view kCodesUnreadable = "--codes: %1";
inline constexpr std::string_view kCannotLoad = "cannot load %1: %2";
inline constexpr std::string_view kNoExports = "cannot use %1: it does not export funcGetInfo and DownlaodFunc";

// The run and its result.
inline constexpr std::string_view kPluginInfo = "Plug-in: %1 (entry %2, version %3, kind %4)\n%5\n";
inline constexpr std::string_view kResultUnreadable = "Cannot read the result file: %1\n";
inline constexpr std::string_view kResultFile = "Result file %1: %2 book(s)\n";
inline constexpr std::string_view kBookHeading = "\nBook %1\n";
inline constexpr std::string_view kNoResultFile = "No result file was written.\n";
inline constexpr std::string_view kNoRunLog = "\nNo run log: %1\n";
inline constexpr std::string_view kRunLogHeading = "\nRun log %1:\n";
inline constexpr std::string_view kQuitKept = "The quit request is still queued.\n";
inline constexpr std::string_view kQuitLost = "The quit request was lost.\n";
inline constexpr std::string_view kNestedResultThere = "nested DownlaodFunc returned; its result file is there\n";
inline constexpr std::string_view kNestedResultAbsent = "nested DownlaodFunc returned; its result file is absent\n";

// The summary after the books.
inline constexpr std::string_view kSummary = "\nSummary: %1 from %2\n";
inline constexpr std::string_view kOneBook = "%1 book";
inline constexpr std::string_view kBooks = "%1 books";
inline constexpr std::string_view kOneCode = "%1 code";
inline constexpr std::string_view kCodes = "%1 codes";
inline constexpr std::string_view kOnePage = "%1 page";
inline constexpr std::string_view kPages = "%1 pages";
inline constexpr std::string_view kNoCodeGiven = "  no code was given\n";
inline constexpr std::string_view kRejected = "  rejected by the code check: %1\n";
inline constexpr std::string_view kEmptyLine = "(empty line)";
inline constexpr std::string_view kNoPage = "  no page for %1\n";
inline constexpr std::string_view kErrorBeforeFirstCode =
    "  the run ended on an error before its first code, without a result file (the plug-in's message says why)\n";
inline constexpr std::string_view kErrorAtCode =
    "  the run ended on an error at code %1 of %2, without a result file (the plug-in's message says why)\n";
inline constexpr std::string_view kWithoutTitle = "  %1 without an item title\n";
inline constexpr std::string_view kNoConnection = "  stopped at code %1 of %2: no connection to the site\n";
inline constexpr std::string_view kStopPressed = "  stopped after code %1 of %2 (Stop was pressed)\n";

// The services, the downloads and the dialogs.
inline constexpr std::string_view kTrace = "%1 %2 -> %3\n";
inline constexpr std::string_view kCodeWithoutPage = "%1: %2";
inline constexpr std::string_view kDownloadFailed = "download failed: %1: %2\n";
inline constexpr std::string_view kHttpStatus = "HTTP status %1";
inline constexpr std::string_view kNoCodeInAddress = "the address names no code";
inline constexpr std::string_view kCannotCopy = "cannot copy %1 to %2: %3";
inline constexpr std::string_view kWinInetFailure = "WinINet: %1";
inline constexpr std::string_view kDialog = "dialog: %1\n";
inline constexpr std::string_view kErrorNumber = "error %1";
inline constexpr std::string_view kReasonAndNumber = "%1 (%2)";

// WinINet's reasons where the system carries no text for them.
inline constexpr std::string_view kTimedOut = "the request timed out";
inline constexpr std::string_view kNameNotResolved = "the server name could not be resolved";
inline constexpr std::string_view kCannotConnect = "the connection to the server failed";
inline constexpr std::string_view kConnectionAborted = "the connection was aborted";
inline constexpr std::string_view kConnectionReset = "the connection was reset";
inline constexpr std::string_view kInvalidAddress = "the address is not valid";
inline constexpr std::string_view kUnknownScheme = "the address has an unknown scheme";
inline constexpr std::string_view kCertificateForOtherName = "the server's certificate is for another name";
inline constexpr std::string_view kCertificateExpired = "the server's certificate has expired";
inline constexpr std::string_view kCertificateNotTrusted = "the server's certificate is not trusted";

}  // namespace bk::host
