// Prints a file's version as Windows reads it from the file's version record
// (empty when it has none). Argument: the file's Windows path.
var files = new ActiveXObject("Scripting.FileSystemObject");
WScript.Echo(files.GetFileVersion(WScript.Arguments(0)));
