<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SoundSettingsWindow</name>
    <message>
        <source>The sound scheme cannot be opened.</source>
        <translation>Le schéma sonore ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The sound scheme is in use by another program. Try again later.</source>
        <translation>Le schéma sonore est utilisé par un autre programme. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The sound scheme is damaged; it was left as it is.</source>
        <translation>Le schéma sonore est endommagé ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Réglages des sons</translation>
    </message>
    <message>
        <source>Program events</source>
        <translation>Événements des programmes</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Fichier actuel :</translation>
    </message>
    <message>
        <source>Default file:</source>
        <translation>Fichier par défaut :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Rétablir le défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This event is no longer registered.</source>
        <translation>Cet événement n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>The file name is longer than %1 characters; the program could not read it back. Choose a file with a shorter path.</source>
        <translation>Le nom du fichier dépasse %1 caractères ; le programme ne pourrait pas le relire. Choisissez un fichier au chemin plus court.</translation>
    </message>
    <message>
        <source>The sound scheme could not be changed.</source>
        <translation>Le schéma sonore n&apos;a pas pu être modifié.</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Wave Files (*.wav);;All Files (*)</source>
        <translation>Fichiers Wave (*.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier actuel</translation>
    </message>
    <message>
        <source>Default file</source>
        <translation>Fichier par défaut</translation>
    </message>
    <message>
        <source>The sound file the selected event plays</source>
        <translation>Le fichier son que joue l&apos;événement choisi</translation>
    </message>
    <message>
        <source>The file that Restore Default brings back</source>
        <translation>Le fichier que « Rétablir le défaut » remet en place</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>This control is designed to make it very easy for developers to add user configurable sound to any project!</source>
        <translation>Ce contrôle permet aux développeurs d&apos;ajouter très facilement à tout projet des sons réglables par l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source> Rev: %1</source>
        <translation> Rév. : %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copyright(c) </source>
        <translation>Copyright (c) </translation>
    </message>
</context>
</TS>
