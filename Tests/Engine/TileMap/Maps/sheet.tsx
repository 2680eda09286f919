<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="sheet" tilewidth="16" tileheight="16" spacing="2" margin="1">
 <image source="sheet.png" width="53" height="37"/>
</tileset>
