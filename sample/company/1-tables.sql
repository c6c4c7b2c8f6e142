-- The tables of a company database. Flags are 'Y' or 'N', dates YYYYMMDD.

-- The company and its users ------------------------------------------------------------------------

CREATE TABLE COMPANIES (
    COMPANY_ID TEXT PRIMARY KEY,
    NAME       TEXT NOT NULL
);

CREATE TABLE SYSPARAMS (
    NAME  TEXT PRIMARY KEY,
    VALUE TEXT NOT NULL
);

-- A rights text has one flag a position: 1 query, 2 edit, 3 delete, 4 confirm, 5 withdraw, 6 print.
-- OWN_RIGHTS goes on with 7 and 8, the two field groups ('R' for read only), and 9, add.
CREATE TABLE USERS (
    USER_ID      TEXT PRIMARY KEY,
    NAME         TEXT NOT NULL,
    USER_GROUP   TEXT NOT NULL,
    SUPERVISOR   TEXT NOT NULL DEFAULT 'N',
    PER_RECORD   TEXT NOT NULL DEFAULT 'N',  -- 'N': OWN_RIGHTS hold for every record
    OWN_RIGHTS   TEXT NOT NULL DEFAULT '',
    GROUP_RIGHTS TEXT NOT NULL DEFAULT '',   -- for records of the user's group
    OTHER_RIGHTS TEXT NOT NULL DEFAULT '',
    EX_POWER     TEXT NOT NULL DEFAULT ''    -- component=Y;component=N
);

-- A user's preferences: one XML element a section, for one program or for all (twenty asterisks).
CREATE TABLE USERDEFINE (
    USER_ID  TEXT NOT NULL,
    SCOPE    TEXT NOT NULL,
    SECTION  TEXT NOT NULL,
    DOCUMENT TEXT NOT NULL,
    PRIMARY KEY (USER_ID, SCOPE, SECTION)
);

-- Saved query schemes
CREATE TABLE DOCUS (
    NCONDITION  VARCHAR(60) NOT NULL,
    CREATOR     VARCHAR(10) NOT NULL,
    PROGRAMME   VARCHAR(20) NOT NULL,
    VCONDITION  TEXT NOT NULL,
    CREATE_DATE VARCHAR(8) NOT NULL,
    ActivePage  INTEGER NOT NULL,
    PRIMARY KEY (CREATOR, PROGRAMME, NCONDITION)
);

CREATE TABLE PHRASES (
    CODE   TEXT PRIMARY KEY,
    PHRASE TEXT NOT NULL
);

-- Programs and their customisation -----------------------------------------------------------------

CREATE TABLE ADMMB (
    MB001 TEXT PRIMARY KEY,           -- program
    MB002 TEXT NOT NULL,              -- name
    MB003 TEXT NOT NULL DEFAULT '',   -- print key
    MB004 TEXT NOT NULL DEFAULT '',   -- module
    MB005 TEXT NOT NULL DEFAULT 'N',  -- flag that the program hands to its server
    MB006 TEXT NOT NULL DEFAULT 'W',  -- kind
    MB011 TEXT NOT NULL DEFAULT '',   -- English name
    MB012 TEXT NOT NULL DEFAULT '',   -- names in further languages
    MB013 TEXT NOT NULL DEFAULT ''
);

-- Form settings documents
CREATE TABLE FORMSETTINGS (
    PROGRAM_ID TEXT PRIMARY KEY,
    DOCUMENT   TEXT NOT NULL
);

-- Colour rules
CREATE TABLE ADMNH (
    NH001 TEXT PRIMARY KEY,  -- program
    NH003 TEXT NOT NULL      -- XML
);

-- Captions of user-defined columns
CREATE TABLE ADMMD (
    MD001 TEXT NOT NULL,  -- table
    MD003 TEXT NOT NULL,  -- column
    MD004 TEXT NOT NULL,  -- Chinese caption
    MD005 TEXT NOT NULL,  -- English caption
    PRIMARY KEY (MD001, MD003)
);

-- The lookup that a user-defined field's RefFileID (FILE_ID-FILE_NO) opens
CREATE TABLE F2LINK (
    KIND       TEXT NOT NULL,
    FILE_ID    TEXT NOT NULL,
    FILE_NO    TEXT NOT NULL,
    TABLE_CODE TEXT NOT NULL,
    WINDOW_NO  TEXT NOT NULL,
    PRIMARY KEY (KIND, FILE_ID, FILE_NO)
);

-- Automatic user-defined values: kinds, and their lines
CREATE TABLE ADMTK (
    TK001 TEXT PRIMARY KEY,
    TK002 TEXT NOT NULL,  -- description
    TK003 TEXT NOT NULL   -- in use
);

CREATE TABLE ADMTL (
    TL001 TEXT NOT NULL,              -- ADMTK.TK001
    TL003 TEXT NOT NULL,              -- program
    TL005 TEXT NOT NULL,              -- kind of value
    TL006 TEXT NOT NULL,              -- column that receives the value
    TL010 TEXT NOT NULL DEFAULT 'Y',  -- in use
    TL011 INTEGER NOT NULL,           -- order
    TL012 TEXT NOT NULL DEFAULT '',   -- TABLE.COLUMN and a type letter, separated by ';'
    TL013 TEXT NOT NULL               -- a SELECT with one ? for each column of TL012
);

-- Links from a grid column to a program
CREATE TABLE ADMMR (
    MR001 TEXT NOT NULL,             -- program with the link
    MR002 TEXT NOT NULL,             -- link key
    MR003 TEXT NOT NULL DEFAULT '',  -- selector column
    MR004 TEXT NOT NULL,             -- first and second source column
    MR005 TEXT NOT NULL,
    MR006 TEXT NOT NULL,             -- linked program
    MR007 TEXT NOT NULL,             -- first and second target column
    MR008 TEXT NOT NULL,
    MR009 TEXT NOT NULL DEFAULT '',  -- separator
    MR010 TEXT NOT NULL DEFAULT '',  -- selector value
    MR011 INTEGER NOT NULL DEFAULT 0 -- order
);

-- Precisions of number columns
CREATE TABLE NUMFD (
    TABLE_NAME  TEXT NOT NULL,
    COLUMN_NAME TEXT NOT NULL,
    DIGITS      INTEGER NOT NULL,
    DECIMALS    INTEGER NOT NULL,
    PRIMARY KEY (TABLE_NAME, COLUMN_NAME)
);

-- Voucher formats
CREATE TABLE WARRANT (
    NT001 TEXT NOT NULL,  -- print key
    NT002 TEXT NOT NULL   -- name
);

-- Approval settings by program and document type ('****' for every type), in two generations
CREATE TABLE ADMMQ (MQ001 TEXT NOT NULL, MQ002 TEXT NOT NULL, MQ003 TEXT NOT NULL, MQ004 TEXT NOT NULL);
CREATE TABLE EFSMC (MC001 TEXT NOT NULL, MC002 TEXT NOT NULL, MC006 TEXT NOT NULL, MC009 TEXT NOT NULL);

-- Documents and attachments ------------------------------------------------------------------------

CREATE TABLE DOCUMENTS (
    DocID    TEXT NOT NULL,
    Revision TEXT NOT NULL,
    FileName TEXT NOT NULL,  -- in the installation's folder Documents
    PRIMARY KEY (DocID, Revision)
);

CREATE TABLE "ATTACH" (
    Parent    TEXT NOT NULL,  -- program
    CompanyID TEXT NOT NULL,
    KeyValues TEXT NOT NULL,  -- the record's key, joined by ||
    SeqNo     INTEGER NOT NULL DEFAULT 1,
    FileName  TEXT NOT NULL DEFAULT '',
    UserID    TEXT NOT NULL DEFAULT '',
    AddDate   TEXT NOT NULL DEFAULT ''
);

-- Master data --------------------------------------------------------------------------------------

-- Currencies
CREATE TABLE CMSMF (
    MF001 TEXT PRIMARY KEY,
    MF002 TEXT NOT NULL,     -- name
    MF003 INTEGER NOT NULL,  -- decimals of prices, amounts, unit costs and cost amounts
    MF004 INTEGER NOT NULL,
    MF005 INTEGER NOT NULL,
    MF006 INTEGER NOT NULL
);

-- Document types
CREATE TABLE CMSMQ (
    MQ001 VARCHAR(4) NOT NULL PRIMARY KEY,
    MQ002 VARCHAR(10) NOT NULL,            -- name
    MQ003 VARCHAR(2) NOT NULL,             -- nature: 23 delivery, 24 and 29 sales return, 91 voucher
    MQ004 VARCHAR(1) NOT NULL DEFAULT ''   -- of a voucher: 1 general, 2 closing
);

-- Chart of accounts
CREATE TABLE ACTMA (
    MA001 VARCHAR(20) NOT NULL PRIMARY KEY,
    MA002 VARCHAR(20) NOT NULL DEFAULT '',  -- parent account
    MA003 VARCHAR(60) NOT NULL,             -- name
    MA008 VARCHAR(1) NOT NULL DEFAULT 'Y'   -- can be booked to
);

-- Departments, customers and suppliers: code and name
CREATE TABLE CMSME (ME001 TEXT PRIMARY KEY, ME002 TEXT NOT NULL);
CREATE TABLE COPMA (MA001 TEXT PRIMARY KEY, MA002 TEXT NOT NULL);
CREATE TABLE PURMA (MA001 TEXT PRIMARY KEY, MA002 TEXT NOT NULL);

-- Items, and the register of documents: code, name, and the stored document with its revision
CREATE TABLE INVMB (MB001 TEXT PRIMARY KEY, MB002 TEXT NOT NULL, MB029 TEXT NOT NULL, MB030 TEXT NOT NULL);
CREATE TABLE CMSMV (MV001 TEXT PRIMARY KEY, MV002 TEXT NOT NULL, MV003 TEXT NOT NULL, MV004 TEXT NOT NULL);

-- Journal-entry property settings ------------------------------------------------------------------

-- The defaults are what a record gets from a client that does not know the column: without a gift or a
-- spare-part source, neither account is required.
CREATE TABLE PKVMB (
    COMPANY     VARCHAR(10)  NOT NULL DEFAULT '',
    CREATOR     VARCHAR(10)  NOT NULL DEFAULT '',
    USR_GROUP   VARCHAR(10)  NOT NULL DEFAULT '',
    CREATE_DATE VARCHAR(17)  NOT NULL DEFAULT '',
    MODIFIER    VARCHAR(10)  NOT NULL DEFAULT '',
    MODI_DATE   VARCHAR(17)  NOT NULL DEFAULT '',
    FLAG        INTEGER      NOT NULL DEFAULT 0,   -- counts the changes, modulo 1000
    MB001       VARCHAR(2)   NOT NULL DEFAULT '',  -- document nature
    MB002       VARCHAR(4)   NOT NULL DEFAULT '',  -- document type
    MB003       VARCHAR(4)   NOT NULL DEFAULT '',  -- voucher type
    MB004       VARCHAR(1)   NOT NULL DEFAULT '',
    MB005       VARCHAR(1)   NOT NULL DEFAULT '',
    MB006       VARCHAR(20)  NOT NULL DEFAULT '',  -- sales-return account
    MB007       VARCHAR(20)  NOT NULL DEFAULT '',  -- cost account
    MB008       VARCHAR(20)  NOT NULL DEFAULT '',  -- spare-part account
    MB009       VARCHAR(20)  NOT NULL DEFAULT '',  -- gift account
    MB010       VARCHAR(20)  NOT NULL DEFAULT '',
    MB011       VARCHAR(20)  NOT NULL DEFAULT '',
    MB012       VARCHAR(20)  NOT NULL DEFAULT '',  -- inventory account
    MB013       VARCHAR(20)  NOT NULL DEFAULT '',  -- credit account (cost)
    MB014       VARCHAR(20)  NOT NULL DEFAULT '',
    MB015       VARCHAR(20)  NOT NULL DEFAULT '',
    MB016       VARCHAR(20)  NOT NULL DEFAULT '',
    MB017       VARCHAR(20)  NOT NULL DEFAULT '',
    MB018       VARCHAR(6)   NOT NULL DEFAULT '',  -- debit summary sources
    MB019       VARCHAR(255) NOT NULL DEFAULT '',  -- remark
    MB020       VARCHAR(1)   NOT NULL DEFAULT '',  -- entry category
    MB021       VARCHAR(1)   NOT NULL DEFAULT '',  -- sum the accounts of one document
    MB022       VARCHAR(6)   NOT NULL DEFAULT '',  -- credit summary sources
    MB023       VARCHAR(20)  NOT NULL DEFAULT '',
    MB024       VARCHAR(20)  NOT NULL DEFAULT '',
    MB025       VARCHAR(6)   NOT NULL DEFAULT '',
    MB026       VARCHAR(6)   NOT NULL DEFAULT '',
    MB027       VARCHAR(1)   NOT NULL DEFAULT '',  -- treat as goods shipped
    MB034       VARCHAR(1)   NOT NULL DEFAULT '',  -- source of MB006
    MB035       VARCHAR(1)   NOT NULL DEFAULT '',  -- source of MB012
    MB036       VARCHAR(1)   NOT NULL DEFAULT '',  -- source of MB007
    MB037       VARCHAR(1)   NOT NULL DEFAULT '',  -- source of MB009
    MB038       VARCHAR(1)   NOT NULL DEFAULT '',  -- source of MB008
    MB048       VARCHAR(1)   NOT NULL DEFAULT '',  -- 1 a voucher for each document, 2 summarised
    MB049       VARCHAR(1)   NOT NULL DEFAULT 'N', -- gifts count as goods shipped
    MB050       VARCHAR(1)   NOT NULL DEFAULT 'N', -- spare parts count as goods shipped
    UDF01       VARCHAR(255) NOT NULL DEFAULT '',
    UDF02       VARCHAR(255) NOT NULL DEFAULT '',
    UDF03       VARCHAR(255) NOT NULL DEFAULT '',
    UDF04       VARCHAR(255) NOT NULL DEFAULT '',
    UDF05       VARCHAR(255) NOT NULL DEFAULT '',
    UDF06       VARCHAR(255) NOT NULL DEFAULT '',
    UDF07       VARCHAR(255) NOT NULL DEFAULT '',
    UDF08       VARCHAR(255) NOT NULL DEFAULT '',
    UDF09       VARCHAR(255) NOT NULL DEFAULT '',
    UDF10       VARCHAR(255) NOT NULL DEFAULT '',
    UDF11       VARCHAR(255) NOT NULL DEFAULT '',
    UDF12       VARCHAR(255) NOT NULL DEFAULT '',
    UDF51       REAL         NOT NULL DEFAULT 0,
    UDF52       REAL         NOT NULL DEFAULT 0,
    UDF53       REAL         NOT NULL DEFAULT 0,
    UDF54       REAL         NOT NULL DEFAULT 0,
    UDF55       REAL         NOT NULL DEFAULT 0,
    UDF56       REAL         NOT NULL DEFAULT 0,
    UDF57       REAL         NOT NULL DEFAULT 0,
    UDF58       REAL         NOT NULL DEFAULT 0,
    UDF59       REAL         NOT NULL DEFAULT 0,
    UDF60       REAL         NOT NULL DEFAULT 0,
    UDF61       REAL         NOT NULL DEFAULT 0,
    UDF62       REAL         NOT NULL DEFAULT 0,
    PRIMARY KEY (MB001, MB002, MB020)
);
