# cmake -DIN=text.md -DOUT=text.txt -P notepad-text.cmake
# Copies a UTF-8 text with a byte-order mark in front and CR LF line ends, the
# form Notepad on every Windows version shows correctly.
string(ASCII 239 187 191 bom)
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${bom}${text}")
